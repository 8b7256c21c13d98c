// Stages any bytes as a match's replay string and checks what every play must leave behind.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "playengine/Staging.h"

namespace {

using namespace pennant;

/// A play that has not ended after this many steps never will.
constexpr int kMostSteps = 3600;

void require(bool condition) {
    if (!condition) std::abort();
}

bool isFinite(FieldPoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

int totalRuns(const BEngine& engine) {
    return engine.getSumScore(BattingSide::Away) + engine.getSumScore(BattingSide::Home);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view replay(reinterpret_cast<const char*>(data), size);
    BEngine engine;
    for (const ReplayRecord& record : BEngineReplayData::parse(replay)) {
        const int outsBefore = engine.getOut_count();
        const int runsBefore = totalRuns(engine);
        engine.initBaseState();
        BEngineReplayData(engine).process(record);
        for (int step = 0; !engine.isCanPlay(); ++step) {
            require(step < kMostSteps);
            engine.update(kEngineStep);
            require(isFinite(engine.getBall().get3DPosition()));
        }
        require(engine.getOut_count() >= outsBefore && engine.getOut_count() <= kOutsPerInning);
        require(totalRuns(engine) >= runsBefore);
        changeSidesIfDue(engine);
    }
    return 0;
}
