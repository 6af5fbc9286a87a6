// The texts of one language for the scope of a test; afterwards the
// language the test program runs in.
#pragma once

#include "i18n/Translations.h"

namespace kw_test {

class InLanguage {
public:
    explicit InLanguage(kw::Language shown, kw::Language after = kw::Language::English) : after_(after)
    {
        kw::useLanguage(shown);
    }
    ~InLanguage() { kw::useLanguage(after_); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

private:
    kw::Language after_;
};

}  // namespace kw_test
