#pragma once
// How the process allocates: set once at the start of each program.

namespace tabulon {

/// Large blocks (row lists, maps of rows, sort keys) come straight from the system and go back
/// to it when freed. The allocator's default keeps a block of up to 32 MB once freed, so that a
/// table of millions of records would keep every command's working memory after it.
void NastavitAlokator();

} // namespace tabulon
