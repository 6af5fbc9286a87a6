/*
 * Keeps settings in a per-user INI file behind the kw::SettingsStore interface. Section and name
 * are joined into one QSettings key, so reads, writes and section removal act on the same groups.
 * Writes may stay in memory until QSettings syncs, by itself or through flush.
 */
#include <QSettings>

#include "vornedit/control/TaskEditObject.h"

namespace vornedit {

namespace {

// The user's settings file (organisation "kerfwise", INI format, user scope),
// one group per section.
class UserSettingsStore final : public kw::SettingsStore {
public:
    UserSettingsStore()
        : s_(QSettings::IniFormat, QSettings::UserScope, "kerfwise") {}
    bool contains(const std::string& section, const std::string& name) const override {
        return s_.contains(key(section, name));
    }
    std::string readString(const std::string& section, const std::string& name,
                           const std::string& fallback) const override {
        const QVariant v = s_.value(key(section, name));
        // Only a missing key yields the fallback; a stored empty string is returned as it is.
        return v.isValid() ? v.toString().toStdString() : fallback;
    }
    void writeString(const std::string& section, const std::string& name,
                     const std::string& value) override {
        s_.setValue(key(section, name), QString::fromStdString(value));
    }
    void removeSection(const std::string& section) override {
        s_.remove(QString::fromStdString(section));
    }
    std::vector<std::string> sections() const override {
        std::vector<std::string> r;
        for (const QString& g : s_.childGroups()) r.push_back(g.toStdString());
        return r;
    }
    void flush() override { s_.sync(); }

private:
    // The slash is QSettings' group separator: "View" and "Zoom" give "View/Zoom", which
    // sections() then lists as "View".
    static QString key(const std::string& section, const std::string& name) {
        return QString::fromStdString(section) + "/" + QString::fromStdString(name);
    }
    mutable QSettings s_;
};

}  // namespace

// Separate stores still agree, since QSettings objects on one file in one process share their
// values.
std::shared_ptr<kw::SettingsStore> UserSettings() { return std::make_shared<UserSettingsStore>(); }

}  // namespace vornedit
