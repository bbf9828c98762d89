#pragma once

#include <fstream>
#include <string>

#include "measure/measurements.h"

namespace skarvel {

/// A CSV file with a row for each frame: where the game was, and what the frame took.
class CostTable {
public:
    /// Throws a `RouteFailure` when the file cannot be made.
    explicit CostTable(const std::string& path);

    void Add(const FrameCost& cost);

private:
    std::ofstream m_File;
};

}  // namespace skarvel
