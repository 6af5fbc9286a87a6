#include "platform/UserSettingsStore.h"

#include <QSettings>
#include <QStringList>

namespace kw {
namespace {

// QSettings reads "/" and "\" in a key as group separators; escape them (and
// the escape character) so that any name stays one name. QSettings escapes
// everything else an INI file cannot hold by itself.
QString encodeName(const std::string& name)
{
    QString text = QString::fromStdString(name);
    text.replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
    return text;
}

std::string decodeName(QString text)
{
    text.replace("%2F", "/").replace("%5C", "\\").replace("%25", "%");
    return text.toStdString();
}

QString keyOf(const std::string& section, const std::string& name)
{
    return encodeName(section) + '/' + encodeName(name);
}

class UserSettingsStore final : public SettingsStore {
public:
    UserSettingsStore() : settings_(QSettings::IniFormat, QSettings::UserScope, "kerfwise") {}

    bool contains(const std::string& section, const std::string& name) const override
    {
        return settings_.contains(keyOf(section, name));
    }
    std::string readString(const std::string& section, const std::string& name,
                           const std::string& fallback) const override
    {
        QVariant value = settings_.value(keyOf(section, name));
        if (!value.isValid())
            return fallback;
        // An unquoted value with commas, as a person may type it into the
        // file, reads as a list.
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(", ").toStdString();
        return value.toString().toStdString();
    }
    void writeString(const std::string& section, const std::string& name, const std::string& value) override
    {
        settings_.setValue(keyOf(section, name), QString::fromStdString(value));
    }
    void removeSection(const std::string& section) override { settings_.remove(encodeName(section)); }
    std::vector<std::string> sections() const override
    {
        std::vector<std::string> out;
        for (const QString& group : settings_.childGroups())
            out.push_back(decodeName(group));
        return out;
    }
    void flush() override { settings_.sync(); }

private:
    mutable QSettings settings_;
};

}  // namespace

std::unique_ptr<SettingsStore> makeUserSettingsStore()
{
    return std::make_unique<UserSettingsStore>();
}

}  // namespace kw
