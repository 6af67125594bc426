#pragma once
// Decoded pictures are blocks of a few hundred kilobytes to a few megabytes, freed and made again as
// screens change. glibc raises its threshold for mapping such blocks on their own after the first
// one is freed, and serves the next ones from the heap, where freed space stays resident: a session
// then grows by megabytes it does not use. Keeping the threshold fixed returns each freed picture
// to the system at once.
namespace engine {
void KeepLargeBlocksMapped();
}  // namespace engine
