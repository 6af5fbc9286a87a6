/*
 * Hands the import to RunPlugin: one function serves --batch directly and the window through
 * TForm1, and the true flag has a named task file locked before either runs.
 */
#include "legacy/Unit2005.h"
#include "legacy/legacyin/Unit1.h"
#include "legacy/ui/PluginMain.h"

int main(int argc, char** argv)
{
    return legacy::RunPlugin(argc, argv,
                             {"legacyin", "Imports a Lindar 2005 task file (.cut) into a Kerfwise task file.", "IN.cut",
                              "TASK.vnt", true,
                              legacy::ImportTask,
                              [](const QString& taskPath) {
                                  return std::make_unique<legacyin::TForm1>(taskPath);
                              }});
}
