#include "legacy/FileIo.h"

#include "legacy/CutLines.h"
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace legacy {

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CutFileError("Cannot open '" + path + "': " + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        throw CutFileError("Cannot read '" + path + "': " + std::strerror(errno));
    return std::move(content).str();
}

void WriteFileAtomically(const std::string& path, const std::string& content)
{
    try {
        kw::writeFileAtomically(path, content);
    } catch (const std::system_error& e) {
        throw CutFileError("Cannot write '" + path + "': " + e.what());
    }
}

}  // namespace legacy
