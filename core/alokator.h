#pragma once
// How the process allocates: set once at the start of each program.

namespace tabulon {

/// Large blocks (row lists, maps of rows, sort keys) come straight from the system and go back
/// to it when freed. The allocator's default keeps a block of up to 32 MB once freed, so that a
/// table of millions of records would keep every command's working memory after it.
void NastavitAlokator();

/// Gives the free pages among small blocks back to the system. A command over millions of
/// records leaves tens of MB free in the heap between blocks still used, which would otherwise
/// stay resident; called when long work ends.
void VratitPamet();

} // namespace tabulon
