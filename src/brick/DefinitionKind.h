// SPDX-License-Identifier: GPL-3.0-or-later
// The two kinds of definition a program slot holds: tasks and subroutines, each numbered from 0.
#pragma once

namespace zevo {

enum class DefinitionKind { Task, Subroutine };

}  // namespace zevo
