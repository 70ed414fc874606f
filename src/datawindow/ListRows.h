#pragma once
// The cell texts of a list's rows, as the model's copy and the schedule data file both take them.
#include <cstddef>

#include "model/ListsToModel.h"
#include "ui/Listbox.h"

// The first `columns` cells of every row of `list`, row by row.
DMdl::CellRows RowsOf(const Listbox& list, std::size_t columns);

// Each of `rows` added to `list` as a row of its cells.
void AddRows(Listbox& list, const DMdl::CellRows& rows);
