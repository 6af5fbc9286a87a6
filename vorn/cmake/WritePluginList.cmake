# Writes the default plug-in list into FOLDER/vorn.plugins unless a list is
# there already (the user's edits are kept). Locations point at PROGRAMS, the
# folder the programs run from (differs from FOLDER when staging with DESTDIR).
#   cmake -DFOLDER=... -DPROGRAMS=... -P WritePluginList.cmake
if(NOT PROGRAMS)
  set(PROGRAMS "${FOLDER}")
endif()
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
Location=${PROGRAMS}/vorncalc

[Plugin[1]]
TypeId=4
TypeName=Data Export Plugin
PluginName=Lindar 2005 file (.cut) ...
Location=${PROGRAMS}/legacyout

[Plugin[2]]
TypeId=3
TypeName=Data Import Plugin
PluginName=Lindar 2005 file (.cut) ...
Location=${PROGRAMS}/legacyin

[Plugin[3]]
TypeId=2
TypeName=Print Plugin
PluginName=Print
Location=${PROGRAMS}/vornprint

[Plugin[4]]
TypeId=4
TypeName=Data Export Plugin
PluginName=CSV file (.csv) ...
Location=${PROGRAMS}/csvout

[Plugin[5]]
TypeId=3
TypeName=Data Import Plugin
PluginName=CSV file (.csv) ...
Location=${PROGRAMS}/csvin
")
