#pragma once

#include <stdexcept>

namespace skarvel {

/// Broken or missing data. Unlike other exceptions it passes through the frame and ends the run with its message.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace skarvel
