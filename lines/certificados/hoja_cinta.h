// The sheet of the certificate batch view: the issuing company above, then one row per
// certificate with the 33 values the authority's spreadsheet asks for.
#pragma once

#include "lines/certificados/archivo_cinta.h"

#include <QList>

namespace morvel {

class Hoja;

// The first row of the certificates in the sheet (row 9 holds the headings).
constexpr int kPrimeraFilaHojaCinta = 10;

// Writes the company rows and the headings and leaves the sheet at its 9 rows (the rows of an
// earlier view go).
void preparar_hoja_cinta(Hoja& hoja, const EmpresaCertificado& empresa);
// Appends the row of one certificate with its running number.
void agregar_fila_certificado(Hoja& hoja, const DatosRegistroCinta& d, int correlativo);

}  // namespace morvel
