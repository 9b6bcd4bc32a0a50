#pragma once
namespace text {
// The test room "fx_writer": one writer made from "fx_writer.ini" in the working folder.
void add_writer_fixture();
}  // namespace text
