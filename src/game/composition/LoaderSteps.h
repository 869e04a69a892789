#pragma once

#include "game/core/BaseComponent.h"

namespace cellblock
{

class BaseWindow;

/// Waits for the analytics services.
class AnalyticsComponent final : public BaseComponent
{
public:
    using BaseComponent::BaseComponent;
    void Start() override;
};

class GameBalanceInitializeComponent final : public BaseComponent
{
public:
    using BaseComponent::BaseComponent;
    void Start() override;
};

class InitGameSystems final : public BaseComponent
{
public:
    using BaseComponent::BaseComponent;
    void Start() override;
};

class InitGameUI final : public BaseComponent
{
public:
    using BaseComponent::BaseComponent;
    void Start() override;
};

class SaveLoaderComponent final : public BaseComponent
{
public:
    using BaseComponent::BaseComponent;
    void Start() override;
};

/// Ends a second after the level has loaded.
class LevelLoaderComponent final : public BaseComponent
{
public:
    using BaseComponent::BaseComponent;
    void Start() override;

private:
    void OnLevelLoaded();
};

// The game's loading sequence leaves the following steps out.

class ATTrackingStatusComponent final : public BaseComponent
{
public:
    using BaseComponent::BaseComponent;
    void Start() override { End(); }
};

/// Waits until a connection check has succeeded. It starts only the first one.
class ConnectionCheckComponent final : public BaseComponent
{
public:
    using BaseComponent::BaseComponent;
    void Start() override;

private:
    void OnConnected(bool isConnected);
};

/// Shows the privacy policy, unless the player has closed it before.
class PrivacyPolicyComponent final : public BaseComponent
{
public:
    using BaseComponent::BaseComponent;
    void Start() override;

private:
    void OnWindowClosed(BaseWindow& window);
};

void BindLoaderSteps(Container& container);

/// Opens the loading window and runs the steps that bring a new game into play.
void StartLoading(Container& container);

} // namespace cellblock
