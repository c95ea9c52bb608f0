// Hand-over value of the IGTF dialog of a document: the total of the document being entered,
// set by the document form before it opens "Asignar IGTF a Factura", shown there for reference.
#pragma once

namespace morvel {

struct TraspasoIgtf {
    double documento_total_igtf = 0;
};

TraspasoIgtf& traspaso_igtf();

}  // namespace morvel
