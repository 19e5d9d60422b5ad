#pragma once
// Giving freed memory back to the system.

namespace tabulon {

/// Called when a large document or report has gone (a document closed, a preview closed).
/// The allocator keeps what many small blocks freed for reuse, which after a large table
/// would stay hundreds of megabytes the program may never need again.
void VratitUvolnenouPamet();

} // namespace tabulon
