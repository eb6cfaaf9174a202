#pragma once

#include "Classes/Objects/ObjectLayer.h"

#include <array>

/// The play hut's gate, held by two screws. The sleepwalker stands before it with the lamp lock's clue.
class Corn final : public StandardView<Corn> {
public:
    static constexpr auto LAYER_NAME = "Corn.csb";
    /// Whether each screw is still in place. Not saved.
    static inline std::array currentScrewFlgs{true, true};

    /// Shows, in a picture of the hut from further off, the screws that are still in place.
    static void showScrews(const Page& picture);

    void loadLayer() override;
    /// Whether both screws are out.
    bool isOpen() const;
    /// Lets the gate down, uses the driver up and leaves.
    void close();
    /// Lets the driver take the screw out.
    void setupScrew(Widget* screw);

private:
    void setup() override;

    std::vector<Widget*> _screws;
};
