// The suite's translation catalogues, embedded as resources: every program
// installs the one of the user's language before it builds its windows.
#pragma once

#include <QString>

#include "platform/Language.h"
#include "platform/Translatable.h"

namespace kw {

// Puts the catalogue of language (and Qt's own texts for it, where the
// system has them) in front of every tr() of the application; a later call
// replaces the earlier catalogue. Needs a QCoreApplication.
void useLanguage(Language language);

// useLanguage(userLanguage()).
void useUserLanguage();

// The translation of source under context in the catalogue of language, or
// source where it has none; for output without a QCoreApplication.
QString catalogueText(Language language, const char* context, const char* source);

// A message of Qt-free code in the installed catalogue's language: its
// pattern translated, then its arguments, each translated too.
QString translated(const Message& message);

}  // namespace kw
