// What the files of the invoice sheets share: the short names of the cells' alignments and
// formats, the reading and writing of a value by name, the grid, label, border and detail
// builders, the value fillers several sheets use, and each sheet's builder.
#pragma once

#include "printing/invoice/diseno_factura.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <vector>

namespace morvel::disenos_factura_internos {

using C = CeldaFactura;
constexpr auto kDer = AlineacionH::Derecha;
constexpr auto kIzq = AlineacionH::Izquierda;
constexpr auto kCen = AlineacionH::Centro;
constexpr auto kMonto = FormatoCelda::Monto;
constexpr auto kFecha = FormatoCelda::Fecha;
constexpr auto kCifra = FormatoCelda::Cifra;
constexpr auto kCifraMonto = FormatoCelda::CifraMonto;

inline QString txt(const ValoresFactura& v, const char* n) {
    const QVariant x = v.value(QLatin1String(n));
    return x.isNull() ? QString() : x.toString();
}

inline void pon(ValoresFactura& v, const char* n, const QVariant& x) { v.insert(QLatin1String(n), x); }

// The cell made one of the tax line's.
inline CeldaFactura por_tasa(CeldaFactura c) {
    c.por_tasa = true;
    return c;
}

// The light grey of the frames some designs draw.
inline const QColor kGrisClaro(192, 192, 192);
// The system's inactive-border colour, that of the designed boxes of some sheets.
inline const QColor kBordeInactivo(244, 247, 252);

// A bold label of a design's table: its row, its column and its text, over `columnas` columns,
// in `tamano` points (0: the size the table gives).
struct EtiquetaFija {
    int fila = 0;
    int columna = 0;
    const char* texto = "";
    int columnas = 1;
    double tamano = 0;
};

// The builders and fillers several sheets use (disenos_factura_ayudas.cpp).
void tamano_filas(DisenoFactura& d, int fila1, int fila2, double tamano);
void encabezado_punteado(DisenoFactura& d, const Rango& r, const QColor& color = QColor());
void partir_direccion(ValoresFactura& v, const char* campo, const char* linea1, const char* linea2);
int id_trabajador(const ValoresFactura& v, const char* campo, bool* ok);
void cortar_direccion(ValoresFactura& v, int limite, const char* linea1, const char* linea2);
void nota_pago_instalacion(ValoresFactura& v);
QString titulo_nota(const ValoresFactura& v, const QString& credito, const QString& debito, const QString& otro);
void valores_cabecera_igtf(DocumentoFactura& doc);
void valores_titulo_vendedor(DocumentoFactura& doc);
DisenoFactura rejilla(const char* palabra, const char* hoja, int columnas, int filas, std::vector<double> anchos);
void etiqueta_negrita(DisenoFactura& d, int fila, int columna, const char* texto, AlineacionH a, double tamano = 0);
void etiquetas_negritas(DisenoFactura& d, std::initializer_list<EtiquetaFija> etiquetas, double tamano = 0);
std::vector<ReglaRenglon> reglas_punteadas();
void detalle_igtf(DisenoFactura& d, double tamano, AlineacionH cifras = AlineacionH::Derecha);
void detalle_titulo_vendedor(DisenoFactura& d, int hasta, const char* descripcion, double tamano);
void cabecera_titulo_vendedor(DisenoFactura& d, int fila_direccion, int fila_rif, int fila_observaciones, int columna_totales);
void cabecera_direccion_fiscal(DisenoFactura& d, int fila_numero, int fila_condicion, int fila_lineas);
void etiqueta_domicilio(DisenoFactura& d, int fila, int columna, int columnas, const char* texto);
void etiquetas_domicilio(DisenoFactura& d, int fila, int columna_precio, bool numero);
void celdas_domicilio(DisenoFactura& d, int fila, AlineacionH a, int columna_rif, int columnas_rif);
void codigos_domicilio(ValoresFactura& v);
void valores_domicilio(DocumentoFactura& doc);
void valores_paciente(ValoresFactura& v);
QString cantidad_entera(double cantidad);
void fuente_diseno(DisenoFactura& d, const Rango& r, double tamano, bool negrita = false, bool cursiva = false, const QString& fuente = {});

// The sheets, one builder each.
DisenoFactura estandar();
DisenoFactura cajas();
DisenoFactura bs_usd();
DisenoFactura tasa_bcv();
DisenoFactura igtf_leyenda();
DisenoFactura igtf_orden();
DisenoFactura percepcion_igtf();
DisenoFactura unidades_recibi();
DisenoFactura envio_cheque();
DisenoFactura sencilla_arial();
DisenoFactura comentarios();
DisenoFactura cuentas_arial();
DisenoFactura original_notas();
DisenoFactura vendedor();
DisenoFactura mayusculas();
DisenoFactura domicilio_times();
DisenoFactura domicilio_notas();
DisenoFactura domicilio_ajustes();
DisenoFactura zonas();
DisenoFactura clinica();
DisenoFactura pacientes();

}  // namespace morvel::disenos_factura_internos
