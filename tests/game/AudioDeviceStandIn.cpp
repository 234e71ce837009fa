#include "AudioDeviceStandIn.h"

#include <string>
#include <utility>

namespace gametest {

HRESULT FakeAudioVolume::QueryInterface(REFIID iid, void** object)
{
    if (iid == IID_IUnknown || iid == __uuidof(ISimpleAudioVolume)) {
        *object = static_cast<ISimpleAudioVolume*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT FakeAudioVolume::SetMute(BOOL mute, LPCGUID)
{
    changes.push_back(mute);
    muted = mute;
    return S_OK;
}

HRESULT FakeAudioVolume::GetMute(BOOL* mute)
{
    *mute = muted;
    return S_OK;
}

AudioDeviceStandIn::AudioDeviceStandIn(bool present)
    : m_previous(SetAudioVolumeSource([this, present]() -> DeviceAudioSession {
          if (!present) {
              return {};
          }
          // With only the first session the name is "device 1". Each PlugIn raises the count and
          // changes which session is the default.
          return {L"device " + std::to_wstring(m_sessions.size()),
                  ComPtr<ISimpleAudioVolume>::Share(m_sessions.back().Get())};
      }))
{
}

FakeAudioVolume& AudioDeviceStandIn::PlugIn()
{
    m_sessions.push_back(FakeAudioVolume::Create());
    return *m_sessions.back().Get();
}

AudioDeviceStandIn::~AudioDeviceStandIn() { SetAudioVolumeSource(std::move(m_previous)); }

} // namespace gametest
