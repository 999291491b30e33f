// SPDX-License-Identifier: GPL-3.0-or-later
// The 45 pulse-count pairs of the slope table.
#include "plotter/SlopeTable.h"

namespace zevo {
namespace {

// Row 18 is (2, 6) rather than (1, 3), and rows 26 and 27 share (1, 2): the brick program was
// built with these pairs, and every one still lies within 0.6 degrees of its angle.
constexpr std::array<SlopePair, kSlopeRows> kSlopeTable{{
    {1, 57}, {1, 29}, {1, 19},  {1, 15},  {1, 12},  // 1 to 5
    {2, 19}, {2, 17}, {1, 7},   {3, 19},  {1, 6},   // 6 to 10
    {4, 21}, {4, 19}, {3, 13},  {1, 4},   {4, 15},  // 11 to 15
    {2, 7},  {3, 10}, {2, 6},   {1, 3},   {4, 11},  // 16 to 20
    {3, 8},  {2, 5},  {5, 12},  {4, 9},   {6, 13},  // 21 to 25
    {1, 2},  {1, 2},  {9, 17},  {6, 11},  {4, 7},   // 26 to 30
    {3, 5},  {5, 8},  {9, 14},  {2, 3},   {7, 10},  // 31 to 35
    {5, 7},  {3, 4},  {7, 9},   {4, 5},   {5, 6},   // 36 to 40
    {6, 7},  {9, 10}, {13, 14}, {28, 29}, {1, 1},   // 41 to 45
}};

}  // namespace

const std::array<SlopePair, kSlopeRows>& SlopeTable() {
  return kSlopeTable;
}

}  // namespace zevo
