#pragma once

#include "screens/live/schedule/LiveSchedule.h"
#include "shell/LiveCommonScene.h"

namespace pennant {

/// The league's games of one day. Each day is fetched once and kept while the screen lives.
class LiveScheduleScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void stepTo(int dateId);
    void processSchedule(const JSONNode& answer);
    void applySchedule();

    LiveSchedule schedule_;
    /// 0 when the first answer named no day; there is no stepping from that.
    int dateId_ = 0;

    View dateLabel_;
    View grid_;
    View switch_;
};

}  // namespace pennant
