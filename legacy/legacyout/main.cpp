/*
 * Starts the export program by giving RunPlugin the export function and a factory for its window.
 */
#include "legacy/Unit2005.h"
#include "legacy/legacyout/Unit2.h"
#include "legacy/ui/PluginMain.h"

int main(int argc, char** argv)
{
    // With the flag false, RunPlugin takes no lock on the task file.
    return legacy::RunPlugin(argc, argv,
                             {"legacyout", "Exports a Kerfwise task file to a Lindar 2005 task file (.cut).", "TASK.vnt",
                              "OUT.cut", false, legacy::ExportTask, [](const QString& taskPath) {
                                  return std::make_unique<legacyout::TForm1>(taskPath);
                              }});
}
