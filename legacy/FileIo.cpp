/*
 * Wraps the platform's whole-file read and atomic write, turning runtime errors of the read and
 * system errors of the write into CutFileError with the path in the message.
 */
#include "legacy/FileIo.h"

#include "legacy/CutLines.h"
#include "platform/AtomicFile.h"
#include "platform/FileRead.h"

#include <system_error>

namespace legacy {

std::string ReadWholeFile(const std::string& path)
{
    try {
        return kw::readRegularFile(path);
    } catch (const std::runtime_error& e) {
        throw CutFileError("Cannot read '" + path + "': " + e.what());
    }
}

void WriteFileAtomically(const std::string& path, const std::string& content)
{
    try {
        kw::writeFileAtomically(path, content, kw::kMaxFileSize);
    } catch (const std::system_error& e) {
        throw CutFileError("Cannot write '" + path + "': " + e.what());
    }
}

}  // namespace legacy
