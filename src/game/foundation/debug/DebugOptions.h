#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vintral {

/// Amounts typed into the developer menu are used as at least 0, and the field shows the 0 it was raised to.
int RaisedToZero(int& field);
/// Loads scene 0, so that the whole start-up runs again; the console keeps what it shows.
void Restart();
/// Loads the game scene afresh.
void Reload();

/// One member of an option container, as the debug console shows it: a switch, a number field or a button.
struct DebugOption {
    enum class Kind { Switch, Number, Button };

    Kind kind = Kind::Button;
    /// The member's own name, and the text shown for it: its display text where it has one, else the name.
    std::string name;
    std::string label;
    std::string category;
    std::function<bool()> isOn;
    std::function<void(bool)> setOn;
    std::function<int()> number;
    std::function<void(int)> setNumber;
    std::function<void()> press;
};

/// The members that a container offers, in the order in which it lists them. Each is read and written through its
/// functions whenever the console shows or changes it, so a value changed by code shows too.
///
///     options.Number("LifeInputValue", _lives).Button("AddLife", [this] { AddLife(); });
///     options.Button("ToggleRewardedAds", [this] { Toggle(); }).Labelled("Skip Rewarded Ads");
class DebugOptions {
public:
    /// The category of the members that follow, until `Under` names another.
    explicit DebugOptions(std::string category) : _category(std::move(category)) {}

    DebugOptions& Under(std::string category);
    DebugOptions& Switch(std::string name, std::function<bool()> isOn, std::function<void(bool)> setOn);
    DebugOptions& Number(std::string name, std::function<int()> number, std::function<void(int)> setNumber);
    /// Over a field that lives as long as the container.
    DebugOptions& Switch(std::string name, bool& field);
    DebugOptions& Number(std::string name, int& field);
    DebugOptions& Button(std::string name, std::function<void()> press);
    /// Gives the last member a display text.
    DebugOptions& Labelled(std::string text);

    const std::vector<DebugOption>& List() const { return _options; }

private:
    DebugOptions& Append(DebugOption option);

    std::string _category;
    std::vector<DebugOption> _options;
};

/// Something that the debug console can show: it lists its members when asked. Once destroyed it leaves the console,
/// and its options do nothing.
class DebugContainer {
public:
    DebugContainer() = default;
    DebugContainer(const DebugContainer&) = delete;
    DebugContainer& operator=(const DebugContainer&) = delete;
    virtual ~DebugContainer() = default;

    /// The category of members that name none of their own.
    virtual std::string DefaultCategory() const = 0;
    virtual void DeclareOptions(DebugOptions& options) = 0;

    /// What the container offers now.
    std::vector<DebugOption> Options();
    /// Empty once the container is destroyed.
    std::weak_ptr<DebugContainer*> Life() const { return _life; }

private:
    std::shared_ptr<DebugContainer*> _life = std::make_shared<DebugContainer*>(this);
};

}  // namespace vintral
