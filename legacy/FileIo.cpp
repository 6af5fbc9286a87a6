#include "legacy/FileIo.h"

#include "legacy/CutLines.h"
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <memory>
#include <system_error>

namespace legacy {

std::string ReadWholeFile(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        throw CutFileError("Cannot open '" + path + "': " + std::strerror(errno));
    std::string content;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, n);
    if (std::ferror(file.get()))
        throw CutFileError("Cannot read '" + path + "': " + std::strerror(errno));
    return content;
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
