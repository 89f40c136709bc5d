#pragma once
// What the forms that write documents reach of the word processor: the
// sessions and the program that shows their documents. office/system_office.h
// owns the real ones; tests wire the engine with a recording viewer.

namespace tess::office {

class WordFactory;
class DocumentViewer;

// Made with both or not at all, and fixed when made: neither is ever null.
struct OfficeServices {
  OfficeServices(WordFactory& wordFactory, DocumentViewer& documentViewer)
      : word(&wordFactory), viewer(&documentViewer) {}

  WordFactory* const word;
  DocumentViewer* const viewer;
};

}  // namespace tess::office
