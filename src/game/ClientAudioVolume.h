// The volume control of the client's own audio session: its share of the default output
// device, as the system's volume mixer shows it, not the system volume. Where it comes from is
// replaceable, so tests can stand in for a machine's audio device.
#pragma once

#include <audioclient.h>

#include <functional>

#include "framework/ComPtr.h"

using AudioVolumeSource = std::function<ComPtr<ISimpleAudioVolume>()>;

// Installs the source for every later lookup; an empty one restores the system's. Returns the
// source that was installed before.
AudioVolumeSource SetAudioVolumeSource(AudioVolumeSource source);

// The session's volume control from the installed source, else from the default output device;
// null where the machine has no such device. Relies on COM being initialised on the thread.
ComPtr<ISimpleAudioVolume> ClientAudioVolume();
