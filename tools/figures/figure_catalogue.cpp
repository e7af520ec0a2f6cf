#include "figure_catalogue.h"

#include "figures.h"

#include <array>

namespace virav::figures {

namespace {

// Most figures use the booklet's standard landscape size; the light bars need less height.
constexpr QSize standardSize(640, 480);
constexpr QSize wideSize(640, 360);

constexpr std::array catalogue{
    FigureEntry{"WindTriangle", standardSize, drawWindTriangle},
    FigureEntry{"WindTriangleSolved", standardSize, drawWindTriangleSolved},
    FigureEntry{"VorCdiTo", standardSize, drawVorCdiTo},
    FigureEntry{"VorCdiFrom", standardSize, drawVorCdiFrom},
    FigureEntry{"RbiNdb", standardSize, drawRbiNdb},
    FigureEntry{"AltimeterDial", standardSize, drawAltimeterDial},
    FigureEntry{"StationModel", standardSize, drawStationModel},
    FigureEntry{"IsobarChart", standardSize, drawIsobarChart},
    FigureEntry{"FrontCrossSection", standardSize, drawFrontCrossSection},
    FigureEntry{"LiftCurve", standardSize, drawLiftCurve},
    FigureEntry{"DragCurve", standardSize, drawDragCurve},
    FigureEntry{"AerofoilSection", standardSize, drawAerofoilSection},
    FigureEntry{"TurnForces", standardSize, drawTurnForces},
    // Before the aerodrome figures: the large bold runway number there comes out a few pixels different when
    // bold text of other sizes was drawn since it was last drawn, so figures drawn after it would make a
    // second writing in the same run differ from the first.
    FigureEntry{"LoadingSheet", standardSize, drawLoadingSheet},
    FigureEntry{"CgEnvelope", standardSize, drawCgEnvelope},
    FigureEntry{"TakeOffTable", standardSize, drawTakeOffTable},
    FigureEntry{"CruiseTable", standardSize, drawCruiseTable},
    FigureEntry{"ClimbGraph", standardSize, drawClimbGraph},
    FigureEntry{"RunwayMarkings", standardSize, drawRunwayMarkings},
    FigureEntry{"PapiLights", wideSize, drawPapiLights},
    FigureEntry{"PapiHigh", wideSize, drawPapiHigh},
    FigureEntry{"AirspaceSection", standardSize, drawAirspaceSection},
};

}  // namespace

std::span<const FigureEntry> figureCatalogue() {
    return catalogue;
}

}  // namespace virav::figures
