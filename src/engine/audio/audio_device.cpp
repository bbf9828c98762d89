/*
 * Opens the default output at the mixer's rate and lets SDL's audio thread pull stereo frames from
 * the mixer through FillBuffer.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace skarvel {
namespace {

constexpr int BUFFER_FRAMES = 1024;  ///< 23 ms: quick to answer, yet safe on a machine that is busy drawing.

void FillBuffer(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
}

}  // namespace

AudioDevice::AudioDevice() : m_HasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec format{};
    format.freq = SAMPLE_RATE_HZ;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = BUFFER_FRAMES;
    format.callback = &FillBuffer;
    format.userdata = &m_Mixer;
    // As no changes are allowed, SDL converts for the hardware itself, and FillBuffer can rely on
    // this format.
    if (m_HasDriver) m_Device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);

    if (m_Device != 0) {
        SDL_PauseAudioDevice(m_Device, SDL_FALSE);
    } else {
        Log::Info("Playing without sound: {}", SDL_GetError());
    }
}

AudioDevice::~AudioDevice() {
    // Closing ends the callbacks, which has to happen while m_Mixer still exists.
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device);
    if (m_HasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::FollowScene() {
    // Without a device nothing renders, so voices would start and not play out.
    if (m_Device != 0) m_Mixer.FollowScene();
}

}  // namespace skarvel
