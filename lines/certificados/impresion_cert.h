// The print layout of the certificate of origin on its pre-printed form (one layout for the
// company: which certificate value prints where, in which font and size) and the print itself.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QVariant;
class QWidget;

namespace morvel {

struct Certificado;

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

// Places the value's text with its top-left corner x centimetres from the left and y from the top
// of the painter's device (the printable area of a printer), in the painter's font.
void doctext(QPainter& p, const QVariant& valor, double x, double y);
// Places every layout row's value of the certificate at its position in its font and size, bold
// when `negrita`. Throws ErrorBD at a row whose variable the certificate lacks or whose size is not
// above 0; the rows before it stay placed.
void imprimir(QPainter& p, const Certificado& c, const QList<FilaImpresionCert>& filas, bool negrita);
// Places the stored certificate `id` on the painter's page with the stored layout. A failure stops
// at that row, the rows before it stay placed and the failure's description is returned. No
// certificate with that id places nothing. Empty when every row was placed.
QString imprimir_documento(QPainter& p, const QString& id, bool negrita);

// "Imprimir" of the certificate form: the printer dialog (nothing when cancelled), then the stored
// certificate on the current printer as one page; a failure is shown and what was placed prints.
void imprimir_certificado_en_impresora(QWidget* formulario, const QString& id, bool negrita);

}  // namespace morvel
