/*
 * Follows a chain of symbolic links one hop at a time and returns the first name that is not a
 * link.
 */
#include "platform/FileLinks.h"

#include <cerrno>
#include <system_error>

namespace kw {

std::filesystem::path resolveLinks(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path file = path;
    // As many links as the system itself follows.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(file, ec))
            return file;
        const fs::path to = fs::read_symlink(file, ec);
        if (ec)
            throw std::system_error(ec, "cannot follow the link");
        // A relative target counts from the link's own folder: /a/b pointing to c gives /a/c.
        file = to.is_absolute() ? to : file.parent_path() / to;
    }
    throw std::system_error(ELOOP, std::generic_category(), "cannot follow the link");
}

}  // namespace kw
