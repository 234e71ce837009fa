// The game's sound: the player's mute command on the client's audio session, the mute while the
// game window is hidden and the player's choice coming back when it shows, on a stand-in session
// (this machine has no audio device) and on the system's lookup.
#include <gtest/gtest.h>

#include "AudioDeviceStandIn.h"
#include "GameWindowFixture.h"
#include "game/GameSound.h"

namespace {

using namespace gametest;

TEST(GameSound, TheCommandMutesAndUnmutesTheSession)
{
    AudioDeviceStandIn device(true);
    GameSound sound;
    EXPECT_TRUE(sound.Available());
    EXPECT_FALSE(sound.IsMuted());
    sound.ToggleMute();
    EXPECT_TRUE(sound.IsMuted());
    sound.ToggleMute();
    EXPECT_FALSE(sound.IsMuted());
    EXPECT_EQ(device.Volume().changes, (std::vector<BOOL>{TRUE, FALSE}));
}

TEST(GameSound, HidingMutesAndShowingBringsBackThePlayersChoice)
{
    // Each step: hide (false) or show (true); then the session's state.
    const struct {
        const char* story;
        BOOL choice;
        std::vector<bool> steps;
        BOOL expected;
    } cases[] = {
        {"sound on, hidden", FALSE, {false}, TRUE},
        {"sound on, hidden and shown", FALSE, {false, true}, FALSE},
        {"muted, hidden and shown", TRUE, {false, true}, TRUE},
        {"sound on, hidden twice and shown", FALSE, {false, false, true}, FALSE},
        {"sound on, shown while showing", FALSE, {true}, FALSE},
        {"muted, shown twice after hiding", TRUE, {false, true, true}, TRUE},
    };
    for (const auto& c : cases) {
        AudioDeviceStandIn device(true);
        device.Volume().muted = c.choice;
        GameSound sound;
        for (bool shown : c.steps) {
            sound.WindowShown(shown);
        }
        EXPECT_EQ(device.Volume().muted, c.expected) << c.story;
    }
}

TEST(GameSound, AChangeInTheSystemsMixerIsThePlayersChoiceToo)
{
    AudioDeviceStandIn device(true);
    GameSound sound;
    device.Volume().muted = TRUE; // the player muted the client in the volume mixer
    sound.WindowShown(false);
    sound.WindowShown(true);
    EXPECT_TRUE(device.Volume().muted);
    EXPECT_TRUE(sound.IsMuted());
}

// A device that becomes the default later (a headset plugged in) has a session of its own: muted
// while the game is hidden or the player has muted the client, left alone otherwise; shown again,
// every session the hiding muted has the player's choice back.
TEST(GameSound, ADeviceThatBecomesTheDefaultLaterFollowsTheClientsMute)
{
    // The player's choice on the first device; hidden; the new device's session once it came; the
    // first device's session once the window shows.
    const struct { const char* story; BOOL choice; bool hidden; BOOL addedMuted; BOOL firstAtLast; } cases[] = {
        {"sound on, hidden", FALSE, true, TRUE, FALSE},
        {"muted, hidden", TRUE, true, TRUE, TRUE},
        {"muted, shown", TRUE, false, TRUE, TRUE},
        {"sound on, shown", FALSE, false, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        AudioDeviceStandIn devices(true);
        devices.Volume().muted = c.choice;
        GameSound sound;
        sound.WindowShown(!c.hidden);
        FakeAudioVolume& added = devices.PlugIn();
        sound.DevicesChanged();
        sound.DevicesChanged(); // the system tells of one device in several ways
        EXPECT_EQ(added.muted, c.addedMuted) << c.story;
        sound.WindowShown(true);
        EXPECT_EQ(devices.Volume().muted, c.firstAtLast) << c.story;
        EXPECT_EQ(added.muted, c.choice) << c.story << ": the player's choice on the new device";
    }
}

TEST(GameSound, WithoutADeviceNothingIsAvailableAndNothingFails)
{
    AudioDeviceStandIn device(false);
    GameSound sound;
    EXPECT_FALSE(sound.Available());
    EXPECT_FALSE(sound.IsMuted());
    sound.ToggleMute();
    sound.WindowShown(false);
    sound.WindowShown(true);
    EXPECT_TRUE(device.Volume().changes.empty());
}

// The game window's own hide and show, through WM_SHOWWINDOW, whoever asks for them.
class GameWindowSoundTest : public GameWindowTest {
protected:
    void SetUp() override { OpenGame(); }
    AudioDeviceStandIn device{true};
};

TEST_F(GameWindowSoundTest, TheHiddenGameIsSilentAndTheShownOneAsThePlayerLeftIt)
{
    for (const BOOL choice : {FALSE, TRUE}) {
        device.Volume().muted = choice;
        game->ShowWindow(SW_HIDE);
        EXPECT_TRUE(device.Volume().muted) << choice;
        game->ShowWindow(SW_SHOW);
        EXPECT_EQ(device.Volume().muted, choice);
    }
}

TEST_F(GameWindowSoundTest, TheHidingsMuteEndsWithTheGameWindow)
{
    game->ShowWindow(SW_HIDE);
    ASSERT_TRUE(device.Volume().muted);
    game->DestroyWindow();
    EXPECT_FALSE(device.Volume().muted) << "the session would start the next run muted";
}

// Logging off or shutting down with the game hidden destroys no window: the hiding's mute, on
// every device it reached, ends when the session ends, and not while it may still be cancelled.
TEST_F(GameWindowSoundTest, AnEndingSessionBringsBackThePlayersChoiceOnEveryDevice)
{
    game->ShowWindow(SW_HIDE);
    FakeAudioVolume& headset = device.PlugIn();
    game->SendMessage(CGameDlg::audioDevicesChanged);
    ASSERT_TRUE(headset.muted) << "plugged in while the game is hidden";
    EXPECT_EQ(game->SendMessage(WM_QUERYENDSESSION), TRUE);
    game->SendMessage(WM_ENDSESSION, FALSE);
    EXPECT_TRUE(device.Volume().muted && headset.muted) << "the session goes on, and the game is hidden";
    game->SendMessage(WM_ENDSESSION, TRUE);
    EXPECT_FALSE(device.Volume().muted || headset.muted);
}

TEST_F(GameWindowSoundTest, MinimizingKeepsTheSound)
{
    game->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(game->IsIconic());
    EXPECT_FALSE(device.Volume().muted);
}

// The system's own lookup, on whatever this machine has: where it finds no device the game
// window hides and shows without a session to mute, and nothing fails.
TEST(GameSoundOnThisMachine, TheSystemsLookupAnswersWithOrWithoutADevice)
{
    const AudioVolumeSource installed = SetAudioVolumeSource({});
    ASSERT_FALSE(installed) << "an earlier test left its stand-in installed";
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        GameSound sound;
        const bool device = static_cast<bool>(ClientAudioVolume().volume);
        EXPECT_EQ(sound.Available(), device);
        const bool muted = sound.IsMuted();
        sound.WindowShown(false);
        sound.WindowShown(true);
        EXPECT_EQ(sound.IsMuted(), muted);
    }
    ::CoUninitialize();
}

} // namespace
