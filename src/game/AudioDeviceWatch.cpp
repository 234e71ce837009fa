/*
 * An endpoint-notification object turns the system's audio-device events into a message posted to
 * one window, and AudioDeviceWatch registers it with the device enumerator for as long as the
 * watch lives. Three events post the message: a device turning active, a device being added and a
 * change of the default output device. Removals and property changes are answered and dropped. The
 * constructor creates the enumerator and then registers the object; the destructor undoes the
 * registration only when both steps succeeded.
 */
#include "game/AudioDeviceWatch.h"

#include "framework/ComRefCount.h"

namespace {
class DeviceNotice final : public IMMNotificationClient, private ComRefCount {
public:
    DeviceNotice(HWND window, UINT message) : m_window(window), m_message(message) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        // Only IUnknown and the notification interface are answered; any other id gets a null
        // pointer and E_NOINTERFACE.
        if (iid == IID_IUnknown || iid == __uuidof(IMMNotificationClient)) {
            *object = static_cast<IMMNotificationClient*>(this);
            // COM's rule: every interface handed out carries a reference of its own.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
    ULONG STDMETHODCALLTYPE Release() override { return ReleaseReference(); }

    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR, DWORD state) override
    {
        // Only a move into the active state counts; disabled, unplugged or absent devices post
        // nothing.
        return state == DEVICE_STATE_ACTIVE ? Tell() : S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR) override { return Tell(); }
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole, LPCWSTR) override
    {
        // Capture defaults are dropped; a render default reported for several roles posts once per
        // report.
        return flow == eRender ? Tell() : S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) override { return S_OK; }

private:
    // Private, so the object can end only through Release.
    ~DeviceNotice() override = default;

    // Posted, never sent: a sent message would wait on the window's thread from the system's.
    HRESULT Tell()
    {
        ::PostMessageW(m_window, m_message, 0, 0);
        return S_OK;
    }

    HWND m_window;
    UINT m_message;
};
} // namespace

// Adopt takes the new object's first reference without adding one, so m_client holds the object's
// only reference.
AudioDeviceWatch::AudioDeviceWatch(HWND window, UINT message)
    : m_client(ComPtr<IMMNotificationClient>::Adopt(new DeviceNotice(window, message)))
{
    if (FAILED(::CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                  __uuidof(IMMDeviceEnumerator), m_devices.PutVoid())) ||
        FAILED(m_devices->RegisterEndpointNotificationCallback(m_client.Get()))) {
        // After either failure m_devices is null, so the destructor never unregisters what was not
        // registered.
        m_devices.Reset();
    }
}

AudioDeviceWatch::~AudioDeviceWatch()
{
    if (m_devices) {
        // This runs before either member is released, so the system stops calling the object
        // before m_client lets it go.
        m_devices->UnregisterEndpointNotificationCallback(m_client.Get());
    }
}
