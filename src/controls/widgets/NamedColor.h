/*
 * Supplies a fixed compile-time table that pairs each colour value with its English display name.
 */
#pragma once
// The named colours that every colour combo box offers, in the order they are listed.
#include "platform/ColorRef.h"

#include <array>

// The pointer refers to a string literal in the table, so nothing has to free it.
struct NamedColor {
    COLORREF color;
    const char* name;
};

// Values keep red in the lowest byte: 0x0000FF is Red, and 0x007FFF is Orange, with red 0xFF,
// green 0x7F and blue 0.
constexpr std::array<NamedColor, 26> kNamedColors{{
    {0x4B4B4B, "Default"},    {0xB7AFCF, "Classic 1"},  {0x698CA0, "Classic 2"},
    {0x85BDAD, "Classic 3"},  {0x5C5727, "Classic 4"},  {0x188585, "Classic 5"},
    {0xD9A8AE, "Classic 6"},  {0x7D7DC8, "Reddish 1"},  {0x2341C8, "Reddish 2"},
    {0x050542, "Reddish 3"},  {0x649664, "Greenish 1"}, {0x416400, "Greenish 2"},
    {0x324B32, "Greenish 3"}, {0xC89678, "Bluish 1"},   {0x885B00, "Bluish 2"},
    {0x482400, "Bluish 3"},   {0xFF00FF, "Fuchsia"},    {0xFFFF00, "Cyan"},
    {0x7F7F7F, "Grey"},       {0x0000FF, "Red"},        {0x007FFF, "Orange"},
    {0x00FFFF, "Yellow"},     {0x00FF00, "Green"},      {0xFF0000, "Blue"},
    {0xFFFFFF, "White"},      {0x000000, "Black"},
}};
