#pragma once

#include <string>

namespace skarvel {

class Session;

/// Writes where the run stands, what happened in it and what it cost, as one JSON object.
void WriteReport(const Session& session, const std::string& path);

}  // namespace skarvel
