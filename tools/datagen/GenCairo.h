// Drawing generator images with Cairo: surfaces to and from GenImage.
#pragma once

#include <cairo.h>

#include "DataGen.h"

// A new ARGB32 surface of the given size, cleared to transparent.
cairo_surface_t* GenNewSurface(int width, int height);
// Copies a Cairo ARGB32 surface (premultiplied) into a straight-alpha RGBA image.
GenImage GenFromSurface(cairo_surface_t* surface);
// Copies an RGBA image into a new Cairo ARGB32 surface.
cairo_surface_t* GenToSurface(const GenImage& image);
