#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace skarvel {

/// What has happened so far, restarts included. It hears the log for as long as it lives.
class Journal {
public:
    explicit Journal(bool printsLog);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    /// Looks at the game after a frame.
    void NoteFrame();
    /// How many lines of the log hold the text.
    int CountLogged(std::string_view text) const;

    int frames = 0;
    int upsets = 0;
    int failedUpsets = 0;
    int deaths = 0;
    int groupLoads = 0;
    int gemsAtCheckpoint = 0;  ///< Those held when the hero was last there.
    std::vector<std::string> errors;
    std::vector<std::string> rooms;  ///< Each once, in the order of first entry.
    std::vector<std::string> unlocked;

private:
    void NoteLine(LogLevel level, std::string line);

    bool m_PrintsLog;
    bool m_WasDead = false;
    std::vector<std::string> m_Lines;
};

}  // namespace skarvel
