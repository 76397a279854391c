#pragma once

#include "platform/audio/Mixer.h"

namespace Trelk {

/// Plays a mixer on the system's default output, and follows when that changes. Without one it stays silent.
class Speakers : public Owner {
public:
    explicit Speakers(Mixer& mixer);
    ~Speakers() override;

private:
    class Output;
    std::unique_ptr<Output> _output;
};

} // namespace Trelk
