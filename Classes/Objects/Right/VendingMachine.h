#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The drinks machine. A coin in its slot buys the next drink, which drops into its pocket.
class VendingMachine final : public StandardView<VendingMachine> {
public:
    static constexpr auto LAYER_NAME = "VendingMachine.csb";

    /// Shows the drink that waits in the pocket, on the wall or in a close-up.
    static void showDrinkWaiting(const Page& picture);
    /// Writes the digits on which the roulette stops into the window's places "1" to "6".
    static void showTheNumber(const Page& window);

    void loadLayer() override;

private:
    void setup() override;
};

/// The coin slot under the roulette's window. In the second round every coin also spins the roulette.
class VendingMachineInsert final : public StandardView<VendingMachineInsert> {
public:
    static constexpr auto LAYER_NAME = "VendingMachineInsert.csb";

    void loadLayer() override { }
    /// The roulette: the six places spin and stop one a second, on the digits of the television's second lock.
    void action();
    void close() { leaveAfter(1); }

private:
    void setup() override;
    void spin(Text* place, int number, int flashed, int digit);
};

/// The roulette's window, lit for good once the last coin is in.
class VendingMachineNumber final : public StandardView<VendingMachineNumber> {
public:
    static constexpr auto LAYER_NAME = "VendingMachineNumber.csb";

    void loadLayer() override { }

private:
    void setup() override { VendingMachine::showTheNumber(Page(part(Name::ACTION_))); }
};

/// The pocket, where a bought drink waits to be taken.
class VendingMachinePocket final : public StandardView<VendingMachinePocket> {
public:
    static constexpr auto LAYER_NAME = "VendingMachinePocket.csb";

    void loadLayer() override;

private:
    void setup() override;
};
