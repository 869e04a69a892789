/*
 * Replaces the device services with objects that record calls in public members, where a test can
 * look at them. Web requests are the exception in timing: they wait until Poll, as real ones do.
 */
#pragma once

#include "engine/device/Devices.h"
#include "engine/device/IHaptics.h"
#include "engine/device/ILinkOpener.h"
#include "engine/device/INotifications.h"
#include "engine/device/IWebRequests.h"
#include "engine/device/MemoryPreferences.h"

#include <utility>
#include <vector>

namespace cellblock
{

/// Answers every request with what it was told to.
class FakeWebRequests final : public IWebRequests
{
public:
    // Read at Poll, not at Get, so a change made in between reaches the requests already waiting.
    WebResponse Answer;

    void Get(const std::string&, Callback<const WebResponse&> done) override { _waiting.push_back(std::move(done)); }

    void Poll() override
    {
        // The list is emptied before the first callback, so a request made inside a callback waits
        // for the next Poll instead of changing the list being walked.
        for (const auto& done : std::exchange(_waiting, {}))
            done(Answer);
    }

private:
    std::vector<Callback<const WebResponse&>> _waiting;
};

class FakeLinkOpener final : public ILinkOpener
{
public:
    std::vector<std::string> Opened;

private:
    bool OpenWebPage(const std::string& url) override
    {
        // ILinkOpener::Open filters first, so only http and https addresses are recorded.
        Opened.push_back(url);
        return true;
    }
};

class FakeHaptics final : public IHaptics
{
public:
    int Pulses = 0;

    void LightImpact() override { ++Pulses; }
};

class FakeNotifications final : public INotifications
{
public:
    std::vector<NotificationChannel> Channels;
    // Keyed by id: sending an id twice keeps the later notification, and Update adds an id that is
    // not there yet.
    std::map<int, Notification> Scheduled;

    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    void Send(int id, const Notification& notification, const std::string&) override { Scheduled[id] = notification; }
    void Update(int id, const Notification& notification, const std::string&) override { Scheduled[id] = notification; }
};

/// A device that touches nothing outside the process, for tests and tools.
struct FakeDevices
{
    MemoryPreferences Preferences;
    FakeWebRequests Web;
    FakeLinkOpener Links;
    FakeHaptics Haptics;
    FakeNotifications Notifications;

    // The result refers to these members, so this object must outlive it. `System` keeps its
    // defaults.
    Devices Lend() { return {Preferences, Web, Links, Haptics, Notifications}; }
};

} // namespace cellblock
