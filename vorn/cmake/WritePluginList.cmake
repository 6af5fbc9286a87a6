# Writes the default plug-in list into FOLDER/vorn.plugins unless a list is
# there already (the user's edits are kept). Locations are relative to the
# host's folder, so a moved or copied install runs its own plug-ins.
#   cmake -DFOLDER=... -P WritePluginList.cmake
set(list_file "${FOLDER}/vorn.plugins")
if(EXISTS "${list_file}")
  return()
endif()
file(WRITE "${list_file}" "[Root]
Count=6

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
")
