#include "framework/shell/register_types.h"

#include "engine/scene/types.h"
#include "framework/shell/audio/audio_data.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/audio/click_sound_buttons.h"
#include "framework/shell/audio/music_handler.h"
#include "framework/shell/audio/sound_manager.h"
#include "framework/shell/time/cloud_time_system.h"
#include "framework/shell/time/time_system.h"
#include "framework/shell/time/time_updater.h"
#include "framework/shell/time/timer_variable.h"
#include "framework/shell/time/timer_with_offset_variable.h"

namespace tj {

void RegisterShellTypes(Types& types) {
    types.Asset<AudioData>("AudioData");
    types.Asset<AudioSystem>("AudioSystem");
    types.Asset<MusicHandler>("MusicHandler");
    types.Component<SoundManager>("SoundManager");
    types.Component<UIButton_PlayClickSound>("UIButton_PlayClickSound");
    types.Component<UIButton_PlaySound>("UIButton_PlaySound");

    types.Asset<CloudTimeSystem>("CloudTimeSystem");
    types.Asset<TimeSystem>("TimeSystem");
    types.Component<TimeUpdater>("TimeUpdater");
    types.Asset<TimerVariable>("TimerVariable");
    types.Asset<TimerWithOffsetVariable>("TimerWithOffsetVariable");
    types.Asset<TimeOffsetVariable>("TimeOffsetVariable");
}

}  // namespace tj
