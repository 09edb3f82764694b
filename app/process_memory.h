#pragma once
// How the process keeps the memory it has used: called once at the start of the program
// (and of a benchmark that times what the program does after its start).
namespace torlena {

// Memory a calculation or an export frees stays with the process for the next one, large
// blocks included: handed back to the system, it is faulted in again page by page each
// time (a dense export's ten megabytes cost several times its computing), and the
// allocator's own threshold for handing back large blocks rises only after the first
// ones, so that the first exports, and those that cross it, paid that over and over.
// What the process allocates after this call lies where the system may give it large
// pages, so that memory new to the process is faulted in 2 MB at a time where it does.
// Where the allocator cannot be told, nothing changes.
void keepFreedMemoryInProcess();

} // namespace torlena
