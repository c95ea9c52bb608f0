// The print layout of the certificate of origin on its pre-printed form (one layout for the
// company: which certificate value prints where, in which font and size) and the print itself.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace morvel {

// One row of the layout (cert_impresion). Positions in centimetres from the top-left corner of the
// printable area to the top-left corner of the text.
struct FilaImpresionCert {
    int id = 0;
    QString descripcion;  // the certificate column printed
    QString fuente;
    int tamano = 9;       // points
    double pos_x = 0, pos_y = 0;
    int resaltada = 0;
    int sistema = -1;
};

// The layout rows in the order they were entered. Throws ErrorBD.
QList<FilaImpresionCert> consultarImpCertificados();
// Id 0 adds the row, any other id replaces that row. Throws ErrorBD.
void actualizarImpCertificado(int id, const QString& descripcion, int sistema, double pos_x, double pos_y, int resaltada,
                              int tamano, const QString& fuente);
// Throws ErrorBD.
void eliminarImpCertificado(int id);
// The certificate values a layout row may print: the certificate's column names in their order.
QStringList consultarVarConfiguracion();

// Places the stored certificate `id` on the page, each layout row's value at its position in its
// font and size, bold when `negrita`. A failure (a variable the certificate lacks, the database)
// stops at that row; the rows before it stay placed and the failure's description is returned.
// No certificate with that id places nothing. Empty when every row was placed.
QString imprimir_certificado(QPainter& p, QPagedPaintDevice& dispositivo, const QString& id, bool negrita);

// "Imprimir" of the certificate form: the printer dialog (nothing when cancelled), then the stored
// certificate on the current printer as one page; a failure is shown and what was placed prints.
void imprimir_certificado_en_impresora(QWidget* formulario, const QString& id, bool negrita);

}  // namespace morvel
