# Writes the default plug-in list into FOLDER/vorn.plugins. A list already
# there is kept unless REPLACE is set: an install replaces its default (the
# user's edits live in the user's own list), a build tree keeps one edited by
# hand. Locations are relative to the host's folder, so a moved or copied
# install runs its own plug-ins.
#   cmake -DFOLDER=... [-DREPLACE=ON] -P WritePluginList.cmake
set(list_file "${FOLDER}/vorn.plugins")
if(EXISTS "${list_file}" AND NOT REPLACE)
  return()
endif()
file(WRITE "${list_file}" "[Root]
Count=7

[Plugin[0]]
TypeId=1
TypeName=Calculate Plugin
PluginName=Go
Location=vorncalc

[Plugin[1]]
TypeId=4
TypeName=Data Export Plugin
PluginName=Lindar 2005 file (.cut) ...
Location=legacyout

[Plugin[2]]
TypeId=3
TypeName=Data Import Plugin
PluginName=Lindar 2005 file (.cut) ...
Location=legacyin

[Plugin[3]]
TypeId=2
TypeName=Print Plugin
PluginName=Print
Location=vornprint

[Plugin[4]]
TypeId=4
TypeName=Data Export Plugin
PluginName=CSV file (.csv) ...
Location=csvout

[Plugin[5]]
TypeId=3
TypeName=Data Import Plugin
PluginName=CSV file (.csv) ...
Location=csvin

[Plugin[6]]
TypeId=0
TypeName=Tools Plugin
PluginName=Stock Library ...
Location=vornstock
")
