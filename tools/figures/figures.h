#pragma once

#include <QPainter>

// One drawing function per figure. Each draws on a white canvas of the size the catalogue gives it, with
// antialiasing already on; the catalogue (figure_catalogue.cpp) is the one place that names them.
namespace virav::figures {

// Navigation
void drawWindTriangle(QPainter& painter);
void drawWindTriangleSolved(QPainter& painter);
void drawVorCdiTo(QPainter& painter);
void drawVorCdiFrom(QPainter& painter);
void drawRbiNdb(QPainter& painter);
void drawAltimeterDial(QPainter& painter);

// Meteorology
void drawStationModel(QPainter& painter);
void drawIsobarChart(QPainter& painter);
void drawFrontCrossSection(QPainter& painter);

// Principles of flight
void drawLiftCurve(QPainter& painter);
void drawDragCurve(QPainter& painter);
void drawAerofoilSection(QPainter& painter);
void drawTurnForces(QPainter& painter);

// Air law
void drawRunwayMarkings(QPainter& painter);
void drawPapiLights(QPainter& painter);
void drawPapiHigh(QPainter& painter);
void drawAirspaceSection(QPainter& painter);

// Flight performance and planning
void drawLoadingSheet(QPainter& painter);
void drawCgEnvelope(QPainter& painter);
void drawTakeOffTable(QPainter& painter);
void drawCruiseTable(QPainter& painter);
void drawClimbGraph(QPainter& painter);

}  // namespace virav::figures
