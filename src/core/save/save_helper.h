#pragma once

#include <string>
#include <string_view>

#include "core/managers/singleton.h"

namespace skarvel {

/// Where and how a console mounts its save data. Neither edition has anything to mount.
class SaveHelper : public Singleton<SaveHelper> {
public:
    static std::string_view MountName() { return m_MountName; }
    static int JournalSaveDataSize() { return m_JournalSaveDataSize; }
    static int LoadBufferSize() { return m_LoadBufferSize; }
    static std::string_view CustomPrefsFileName() { return m_CustomPrefsFileName; }
    const std::string& DataPath() const { return m_DataPath; }

    void Initialize() {}

private:
    static constexpr std::string_view m_MountName = "saveData";
    static constexpr int m_JournalSaveDataSize = 65536;
    static constexpr int m_LoadBufferSize = 65536;
    static constexpr std::string_view m_CustomPrefsFileName = "CustomPrefs.dat";

    std::string m_DataPath = "saveData:/";
};

}  // namespace skarvel
