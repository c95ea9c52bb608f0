#include "sales/hoja_presupuesto.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/letras.h"
#include "core/negocio/libros_fiscales.h"
#include "core/negocio/nomina.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_presupuestos.h"
#include "core/valores.h"
#include "taxes/libro_compras_importacion.h"

#include <QFile>
#include <QHash>
#include <QDir>

#include <cmath>
#include <vector>

namespace morvel {

namespace {

const QColor kPlata(192, 192, 192);
const QColor kLuz3D(227, 227, 227);
const QString kApp = QStringLiteral("Melquin");
const QString kSeccion = QStringLiteral("RepPsto");

int decimales_empresa() { return int(std::lround(empresa().empresa_decimales)); }

QString formato_decimales(int d)
{
    return d > 0 ? QStringLiteral("#,##0.") + QString(d, u'0') : QStringLiteral("#,##0");
}

void etiqueta(Hoja& h, int c, int f, const QString& t)
{
    h.escribir_texto(c, f, t);
    h.modificar_estilo(c, f, [](EstiloCelda& e) {
        e.negrita = true;
        e.bloqueada = true;
        e.color_fondo = kLuz3D;
    });
}

// An amount of the footer: a bold number cell on the 3-D light colour, shown with the company mask.
void monto(Hoja& h, int c, int f, double v)
{
    h.escribir_numero(c, f, v);
    h.modificar_estilo(c, f, [](EstiloCelda& e) {
        e.negrita = true;
        e.bloqueada = true;
        e.color_fondo = kLuz3D;
        e.formato = formato_hoja_mascara(empresa().formato_numero);
        e.alineacion_h = AlineacionH::Derecha;
    });
}

void estilo_celda(Hoja& h, int c, int f, double tamano, bool negrita = false)
{
    h.modificar_estilo(c, f, [&](EstiloCelda& e) {
        e.tamano = tamano;
        e.negrita = negrita;
    });
}

void texto_multilinea(Hoja& h, int c, int f, const QString& t, double tamano, bool negrita, bool centrado)
{
    h.escribir_texto(c, f, t);
    h.modificar_estilo(c, f, [&](EstiloCelda& e) {
        e.ajustar = true;
        e.tamano = tamano;
        e.negrita = negrita;
        if (centrado) e.alineacion_h = AlineacionH::Centro;
    });
}

void ajustar_fila(Hoja& h, int f, double extra = 0) { h.set_alto_fila(f, h.alto_necesario_fila(f) + extra); }

EstiloCelda estilo_base(double tamano = 9.6)
{
    EstiloCelda e;
    e.fuente = QStringLiteral("Arial");
    e.tamano = tamano;
    return e;
}

// A row appended to a quote sheet, its cells in the sheet's default font (Arial 9.6).
void agregar_fila_presupuesto(Hoja& h)
{
    agregar_fila_hoja(h);
    for (int c = 1; c <= h.columnas(); ++c) h.set_estilo(c, h.filas(), estilo_base());
}

void marco_celda(Hoja& h, int c, int f, const QString& t, double tamano, const QColor& fondo, EstiloBorde borde,
                 const QColor& color_borde, bool negrita)
{
    EstiloCelda e = estilo_base(tamano);
    e.negrita = negrita;
    e.color_fondo = fondo;
    if (borde != EstiloBorde::Ninguno) e.izquierda = e.derecha = e.arriba = e.abajo = Borde{borde, color_borde};
    h.set_estilo(c, f, e);
    if (!t.isEmpty()) h.escribir_texto(c, f, t);
}

}  // namespace

// ---------------------------------------------------------------- options

void leer_opciones_presupuesto(std::initializer_list<std::pair<QString, bool*>> opciones)
{
    QStringList claves;
    for (const auto& [clave, valor] : opciones) claves << clave;
    const QVariantList valores = leer_ajustes(kApp, kSeccion, claves);
    qsizetype i = 0;
    for (const auto& [clave, valor] : opciones) {
        const QVariant& v = valores[i++];
        // a missing key leaves the option as it was
        if (v.isValid() && !v.isNull()) *valor = v.toString().trimmed() == QLatin1String("1");
    }
}

void guardar_opcion_presupuesto(const QString& clave, bool valor)
{
    guardar_ajuste(kApp, kSeccion, clave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

bool leer_alto_fila1_presupuesto(double& alto)
{
    const QVariant v = leer_ajuste(kApp, kSeccion, QStringLiteral("Col1"));
    if (!v.isValid() || v.isNull()) return false;
    double n = 0;
    if (!leer_numero_regional(v.toString(), n))
        throw ErrorBD(texto_tipos_no_coinciden());
    alto = n;
    return true;
}

void guardar_alto_fila1_presupuesto(double alto)
{
    guardar_ajuste(kApp, kSeccion, QStringLiteral("Col1"), QString::number(alto, 'f', 2).replace(u'.', u','));
}

bool presupuesto_carta()
{
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Presupuesto"), QStringLiteral("Carta"), 0).toInt() != 0;
}

QString presupuesto_firmante()
{
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("Presupuesto"), QStringLiteral("Firmante")).toString();
}

// ---------------------------------------------------------------- rows

void recortar_hoja(Hoja& h, int filas)
{
    const int antes = h.filas();
    std::vector<std::pair<int, int>> fuera;
    for (const Rango& r : h.uniones())
        if (r.fila2 > filas) fuera.emplace_back(r.columna1, r.fila1);
    for (const auto& [c, f] : fuera) h.separar(c, f);
    std::vector<int> saltos;
    for (int s : h.saltos_pagina())
        if (s <= filas) saltos.push_back(s);
    h.quitar_saltos_pagina();
    for (int s : saltos) h.agregar_salto_pagina(s);
    for (int f = filas + 1; f <= antes; ++f) {
        h.set_alto_fila(f, Hoja::alto_predeterminado);
        h.ocultar_fila(f, false);
    }
    h.set_filas(filas);
}

void insertar_fila_hoja(Hoja& h, int p)
{
    const int n = h.filas();
    h.set_filas(n + 1);
    if (p > n) return;
    // Spans at or below the row move down with it.
    std::vector<Rango> mover;
    for (const Rango& r : h.uniones())
        if (r.fila1 >= p) mover.push_back(r);
    for (const Rango& r : mover) h.separar(r.columna1, r.fila1);
    const int columnas = h.columnas();
    for (int f = n; f >= p; --f) {
        for (int c = 1; c <= columnas; ++c) {
            if (h.es_formula(c, f))
                h.escribir_formula(c, f + 1, h.formula(c, f));
            else if (h.tipo(c, f) == TipoCelda::Imagen)
                h.escribir_imagen(c, f + 1, h.imagen(c, f), h.imagen_estirada(c, f));
            else if (h.tipo(c, f) == TipoCelda::Vacia)
                h.borrar(c, f + 1);
            else
                h.escribir(c, f + 1, h.dato(c, f));
            h.set_estilo(c, f + 1, h.estilo(c, f));
        }
        if (h.alto_fila_fijado(f))
            h.set_alto_fila(f + 1, h.alto_fila(f));
        else
            h.set_alto_fila(f + 1, Hoja::alto_predeterminado);
    }
    for (int c = 1; c <= columnas; ++c) {
        h.borrar(c, p);
        h.set_estilo(c, p, estilo_base());
    }
    h.set_alto_fila(p, Hoja::alto_predeterminado);
    for (const Rango& r : mover) h.unir(r.columna1, r.fila1 + 1, r.columna2 - r.columna1 + 1, r.fila2 - r.fila1 + 1);
}

// ---------------------------------------------------------------- frames and heading

void preparar_marco_presupuesto(Hoja& h)
{
    h.limpiar();
    h.set_columnas(6);
    h.set_filas(11);
    h.set_encabezados_visibles(false);
    const double anchos[] = {8.25, 6.25, 36.85, 13.33, 13.5, 13.75};
    for (int c = 1; c <= 6; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    for (int f = 1; f <= 11; ++f)
        for (int c = 1; c <= 6; ++c) h.set_estilo(c, f, estilo_base());
    const QColor blanco(Qt::white);
    marco_celda(h, 1, 7, QStringLiteral("Cliente"), 9.6, kPlata, EstiloBorde::Fino, blanco, true);
    marco_celda(h, 2, 7, {}, 9.6, kPlata, EstiloBorde::Ninguno, {}, false);
    marco_celda(h, 3, 7, {}, 9.6, kPlata, EstiloBorde::Ninguno, {}, false);
    marco_celda(h, 5, 7, QStringLiteral("Número"), 9.6, kPlata, EstiloBorde::Fino, blanco, true);
    for (int f = 7; f <= 9; ++f) marco_celda(h, 6, f, {}, 9.6, blanco, EstiloBorde::Fino, kPlata, false);
    marco_celda(h, 5, 8, QStringLiteral("Fecha"), 9.6, kPlata, EstiloBorde::Fino, blanco, true);
    marco_celda(h, 1, 9, {}, 9.6, blanco, EstiloBorde::Fino, blanco, false);
    marco_celda(h, 3, 9, {}, 9.6, blanco, EstiloBorde::Fino, blanco, false);
    marco_celda(h, 5, 9, QStringLiteral("Vence"), 9.6, kPlata, EstiloBorde::Ninguno, {}, true);
    marco_celda(h, 1, 10, QStringLiteral("Dirección"), 9, kPlata, EstiloBorde::Ninguno, {}, true);
    marco_celda(h, 2, 10, {}, 9.6, kPlata, EstiloBorde::Ninguno, {}, false);
    marco_celda(h, 3, 10, {}, 9.6, kPlata, EstiloBorde::Ninguno, {}, false);
    h.unir(2, 10, 5, 1);
    marco_celda(h, 1, 11, QStringLiteral("Vendedor"), 9, kPlata, EstiloBorde::Ninguno, {}, true);
    marco_celda(h, 2, 11, {}, 9.6, kPlata, EstiloBorde::Fino, blanco, false);
    marco_celda(h, 3, 11, {}, 9.6, kPlata, EstiloBorde::Fino, blanco, false);
    h.unir(2, 11, 2, 1);
}

void preparar_marco_descuento(Hoja& h)
{
    h.limpiar();
    h.set_columnas(6);
    h.set_filas(14);
    h.set_encabezados_visibles(false);
    const double anchos[] = {8.83, 36, 11.58, 14, 7.62, 14.25};
    for (int c = 1; c <= 6; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    for (int f = 1; f <= 14; ++f)
        for (int c = 1; c <= 6; ++c) h.set_estilo(c, f, estilo_base());
    const QColor blanco(Qt::white);
    marco_celda(h, 1, 7, QStringLiteral("Cliente"), 9.6, kPlata, EstiloBorde::Fino, blanco, true);
    marco_celda(h, 2, 7, {}, 9.6, kPlata, EstiloBorde::Ninguno, {}, false);
    marco_celda(h, 3, 7, {}, 9.6, kPlata, EstiloBorde::Ninguno, {}, false);
    marco_celda(h, 5, 7, QStringLiteral("Número"), 9.6, kPlata, EstiloBorde::Fino, blanco, true);
    marco_celda(h, 1, 8, QStringLiteral("Télefonos"), 9.6, kPlata, EstiloBorde::Fino, blanco, true);
    marco_celda(h, 5, 8, QStringLiteral("Fecha"), 9.6, kPlata, EstiloBorde::Fino, blanco, true);
    for (int f = 7; f <= 9; ++f) marco_celda(h, 6, f, {}, 9.6, blanco, EstiloBorde::Fino, kPlata, false);
    marco_celda(h, 1, 9, {}, 9.6, blanco, EstiloBorde::Fino, blanco, false);
    marco_celda(h, 3, 9, {}, 9.6, blanco, EstiloBorde::Fino, blanco, false);
    marco_celda(h, 5, 9, QStringLiteral("Vence"), 9.6, kPlata, EstiloBorde::Ninguno, {}, true);
    marco_celda(h, 1, 10, QStringLiteral("Dirección"), 9.6, kPlata, EstiloBorde::Ninguno, {}, true);
    marco_celda(h, 2, 10, {}, 9.6, kPlata, EstiloBorde::Ninguno, {}, false);
    h.unir(2, 10, 2, 1);
    h.unir(1, 12, 6, 1);
    const char* titulos[] = {"Código", "Descripción", "Cantidad", "Precio", "Dcto.", "Total"};
    for (int c = 1; c <= 6; ++c) {
        EstiloCelda e = estilo_base();
        e.negrita = true;
        e.color_fondo = kPlata;
        if (c == 2) e.izquierda = e.derecha = e.arriba = e.abajo = Borde{EstiloBorde::Fino, blanco};
        if (c >= 3) e.alineacion_h = AlineacionH::Derecha;
        h.set_estilo(c, 14, e);
        h.escribir_texto(c, 14, QString::fromUtf8(titulos[c - 1]));
    }
}

void escribir_encabezado_empresa(Hoja& h, const QString& titulo)
{
    h.set_separadores(u',', u'.');
    const AjustesEmpresa& a = empresa();
    const auto escribir = [&](int fila, const QString& t, double extra, bool ajustar) {
        h.separar(1, fila);
        h.escribir_texto(1, fila, t);
        h.modificar_estilo(1, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.alineacion_h = AlineacionH::Izquierda;
            e.bloqueada = true;
            e.ajustar = true;
        });
        h.unir(1, fila, 3, 1);
        if (ajustar) ajustar_fila(h, fila, extra);
    };
    escribir(2, a.empresa_rif.trimmed() + u' ' + a.empresa_razon_social.trimmed(), 0, false);
    escribir(3, a.empresa_dir_fiscal.trimmed().left(2000), 5, true);
    escribir(4, titulo.left(2000), 2, true);
}

void limpiar_encabezado_presupuesto(Hoja& h)
{
    for (int f = 1; f <= 4; ++f) {
        h.separar(1, f);
        for (int c = 1; c <= 5; ++c) {
            h.borrar(c, f);
            h.set_estilo(c, f, estilo_base());
        }
    }
}

void colocar_logo_y_encabezado(Hoja& h, bool solo_logo)
{
    if (solo_logo) {
        colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 1, 1, 5, 4);
        return;
    }
    colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 4, 2, 3, 5);
    escribir_encabezado_empresa(h, empresa().empresa_telefonos.toUpper());
}

// ---------------------------------------------------------------- client block

void escribir_bloque_cliente(Hoja& h, const OpcionesPresupuesto& o, EstadoHojaPresupuesto& e, const QString& cliente_texto,
                             qlonglong numero, const QDate& fecha_emision, const QDate& fecha_vence, const QString& direccion,
                             const QString& medico_nombre, const QString& tipo_doc, const QString& dirigido)
{
    const AjustesEmpresa& a = empresa();
    const QString titulo = descripcion_tipo_documento(tipo_doc.isEmpty() ? traspaso().documento_tipo : tipo_doc);
    h.escribir_texto(1, 5, titulo.toUpper());
    estilo_celda(h, 1, 5, h.estilo(1, 5).tamano, true);

    h.separar(2, 7);
    h.unir(2, 7, 3, 1);
    h.escribir_texto(2, 7, cliente_texto.left(100));
    h.modificar_estilo(2, 7, [](EstiloCelda& s) { s.ajustar = true; });
    ajustar_fila(h, 7);

    e.fecha_reporte = fecha_emision;
    h.escribir_texto(6, 7, QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0')));
    if (fecha_emision.isValid()) h.escribir_fecha(6, 8, fecha_emision); else h.borrar(6, 8);
    if (fecha_vence.isValid()) h.escribir_fecha(6, 9, fecha_vence); else h.borrar(6, 9);
    h.set_formato(6, 8, QStringLiteral("dd/mm/yyyy"));
    h.set_formato(6, 9, QStringLiteral("dd/mm/yyyy"));

    const bool clinica = a.empresa_clinica != 0;
    const bool medico = a.empresa_medico != 0;
    int r = 12;
    if ((!clinica && !medico) || o.presentacion) {
        if (!direccion.trimmed().isEmpty()) {
            h.separar(2, 10);
            h.escribir_texto(2, 10, direccion.left(100));
            h.modificar_estilo(2, 10, [](EstiloCelda& s) { s.ajustar = true; });
            h.unir(2, 10, o.totales ? 5 : 2, 1);
            ajustar_fila(h, 10);
        }
        h.escribir_texto(2, 11, e.vendedor_hoja);
    } else {
        h.escribir_texto(1, 10, QStringLiteral("Paciente"));
        QString tipo_pac, cod_pac;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT c.* FROM clientes c INNER JOIN encventa v ON c.tipo = v.tipo_pac AND c.codigo = v.cod_pac "
                                "WHERE v.tipo_doc = ? AND v.numero = ?"),
                 {tipo_doc, numero});
        if (!rs.eof()) {
            tipo_pac = rs.texto("tipo");
            cod_pac = rs.texto("codigo");
            h.escribir_texto(2, 10, tipo_pac + u' ' + cod_pac + u' ' + rs.texto("RazonSocial"));
            h.escribir_texto(1, 11, QStringLiteral("Edad: "));
            h.escribir_texto(2, 11, rs.texto("edad"));
            h.escribir_texto(1, 12, QStringLiteral("Teléfonos: "));
            h.escribir_texto(2, 12, rs.texto("tel1") + u' ' + rs.texto("tel2"));
            r = 13;
            insertar_fila_hoja(h, 13);
            h.escribir_texto(1, 13, QStringLiteral("Dirección:"));
            h.escribir_texto(2, 13, rs.texto("direccion"));
        }
        rs.cerrar();
        if (!clinica) {
            r += 1;
            insertar_fila_hoja(h, r);
            h.escribir_texto(1, r, QStringLiteral("OTROS CONTACTOS"));
            r += 1;
            Recordset c;
            c.abrir(QStringLiteral("SELECT con_nombre, con_tel1, con_tel2 FROM contactos WHERE con_tipo = ? AND con_codcli = ?"),
                    {tipo_pac, cod_pac});
            for (; !c.eof(); c.siguiente()) {
                insertar_fila_hoja(h, r);
                h.escribir_texto(1, r, c.texto("con_nombre") + QStringLiteral("  ") + c.texto("con_tel1") + u'/' + c.texto("con_tel2"));
                r += 1;
            }
        }
        insertar_fila_hoja(h, r + 1);
        etiqueta(h, 1, r + 1, QStringLiteral("Médico"));
        h.escribir_texto(2, r + 1, medico_nombre);
        r += 1;
        if (!clinica) {
            insertar_fila_hoja(h, r + 1);
            etiqueta(h, 1, r + 1, QStringLiteral("Clinica"));
            h.escribir_texto(2, r + 1, e.comentarios_hoja);
            r += 1;
        }
    }
    int t = 12;
    if (!presupuesto_carta()) {
        if (clinica) {
            insertar_fila_hoja(h, r + 1);
            t = r + 1;
        }
        h.separar(1, t);
        h.escribir_texto(1, t, e.comentarios_hoja.left(200));
        h.modificar_estilo(1, t, [](EstiloCelda& s) {
            s.ajustar = true;
            s.negrita = true;
        });
        h.unir(1, t, 5, 1);
    } else {
        h.separar(1, 12);
        const QString destinatario = dirigido.trimmed().isEmpty() ? QStringLiteral("Sr(es). ") : dirigido;
        h.escribir_texto(1, 12, (QStringLiteral("Estimado ") + destinatario + QStringLiteral("\r\n") +
                                 QStringLiteral("Por medio de la presente le enviamos nuestros mejores precios a las piezas y/ó "
                                                "servicios solicitados por ustedes."))
                                    .left(200));
        h.modificar_estilo(1, 12, [](EstiloCelda& s) {
            s.ajustar = true;
            s.negrita = true;
        });
        h.unir(1, 12, 4, 1);
    }
    ajustar_fila(h, t);
    double alto = 0;
    if (leer_alto_fila1_presupuesto(alto)) h.set_alto_fila(1, alto);
    h.set_celda_actual(1, t);
    h.set_bloqueada(1, t, true);
}

// ---------------------------------------------------------------- line rows

QString buscar_presentacion(const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT p.pre_des FROM presentacion p INNER JOIN articulos a ON p.pre_id = a.cod_pre WHERE a.codigo = ?"),
             {codigo});
    return rs.eof() ? QStringLiteral("N/A") : rs.texto("pre_des");
}

void escribir_renglon(Hoja& h, const OpcionesPresupuesto& o, EstadoHojaPresupuesto& e, const QString& descripcion,
                      double cantidad, double precio, double porc_iva, const QString& unidad, double dcto)
{
    const AjustesEmpresa& a = empresa();
    agregar_fila_presupuesto(h);
    const int R = h.filas();
    const double neto = redondear((1 - dcto / 100) * (cantidad * precio), 2);
    QString cant = formatear_numero(cantidad, QStringLiteral("###,###.00"));
    if (cant.endsWith(QLatin1String(".00")) || cant.endsWith(QLatin1String(",00"))) cant.chop(3);
    // every line's cells take the same few changes of style: each worked out once per style
    static const char cantidad_centro = 0, cuerpo9 = 0, descripcion9 = 0, numero9 = 0;

    h.escribir_texto(1, R, cant);
    h.modificar_estilo(1, R, &cantidad_centro, quint64(o.totales), [&](EstiloCelda& s) {
        s.tamano = 9;
        s.alineacion_h = o.totales ? AlineacionH::Centro : AlineacionH::Derecha;
    });
    const auto cuerpo = [&](int c) {
        h.modificar_estilo(c, R, &cuerpo9, 0, [](EstiloCelda& s) {
            s.tamano = 9;
            s.negrita = false;
        });
    };
    h.escribir_texto(2, R, unidad);
    cuerpo(2);
    if (o.totales) h.unir(3, R, 2, 1);
    h.escribir_texto(3, R, (descripcion + (porc_iva == 0 ? QStringLiteral(" (E)") : QString())).left(2000));
    h.modificar_estilo(3, R, &descripcion9, 0, [](EstiloCelda& s) {
        s.tamano = 9;
        s.ajustar = true;
    });
    ajustar_fila(h, R);

    e.subtotal_hoja += neto;
    e.iva_hoja += porc_iva / 100 * neto;
    const int decimales = decimales_empresa();
    const auto numero = [&](int c, double v) {
        h.escribir_numero(c, R, v);
        // (the format is composed only when the style is worked out, not on every line)
        h.modificar_estilo(c, R, &numero9, quint64(quint32(decimales)), [&](EstiloCelda& s) {
            s.tamano = 9;
            s.formato = formato_decimales(decimales);
        });
    };
    if (!o.totales) {
        numero(4, precio);
        numero(5, neto);
    } else {
        numero(5, precio);
    }
    double bruto = (1 + porc_iva / 100) * neto;
    if (a.empresa_lista != 0) bruto = redondear(bruto, 0);
    e.total_hoja += bruto;
    if (o.presentacion) {
        h.escribir_texto(6, R, e.presentacion_renglon);
        cuerpo(6);
    } else {
        numero(6, bruto);
    }
    h.bloquear_celdas(Rango{1, R, h.columnas(), R});
    if (a.empresa_medico != 0) {
        h.escribir_texto(1, R, QString::number(redondear(cantidad, 0), 'f', 0));
        h.modificar_estilo(1, R, [](EstiloCelda& s) { s.alineacion_h = AlineacionH::Derecha; });
    }
}

void escribir_renglon_clinica(Hoja& h, EstadoHojaPresupuesto& e, const QString& titulo, const QString& codigo,
                              const QString& descripcion, double cantidad, double precio, double porc_iva, bool negrita,
                              const QString& unidad)
{
    agregar_fila_presupuesto(h);
    const int R = h.filas();
    if (!titulo.isEmpty()) {
        h.unir(1, R, 4, 1);
        h.escribir_texto(1, R, titulo.toUpper());
        estilo_celda(h, 1, R, 8, true);
    } else {
        h.escribir_texto(1, R, codigo);
        estilo_celda(h, 1, R, 8);
        h.escribir_texto(2, R, unidad);
        estilo_celda(h, 2, R, 8);
        h.escribir_texto(3, R, (descripcion + (porc_iva == 0 ? QStringLiteral(" (E)") : QString())).left(2000));
        h.modificar_estilo(3, R, [](EstiloCelda& s) {
            s.tamano = 8;
            s.ajustar = true;
        });
        ajustar_fila(h, R);
        h.escribir_numero(4, R, cantidad);
        h.escribir_numero(5, R, precio);
        h.escribir_numero(6, R, cantidad * precio * (1 + porc_iva / 100));
        if (!codigo.isEmpty()) {
            e.subtotal_hoja += cantidad * precio;
            e.iva_hoja += cantidad * precio * porc_iva / 100;
            e.total_hoja += cantidad * precio * (1 + porc_iva / 100);
        }
        for (int c = 4; c <= h.columnas(); ++c)
            h.modificar_estilo(c, R, [](EstiloCelda& s) {
                s.tamano = 8;
                s.bloqueada = true;
                s.formato = formato_decimales(decimales_empresa());
            });
    }
    if (negrita)
        for (int c = 1; c <= h.columnas(); ++c) h.modificar_estilo(c, R, [](EstiloCelda& s) { s.negrita = true; });
}

void escribir_fila_subtotal(Hoja& h, const QString& texto, double monto_grupo)
{
    agregar_fila_presupuesto(h);
    const int R = h.filas();
    h.unir(2, R, 3, 1);
    h.escribir_texto(2, R, (QStringLiteral("SUB TOTAL ") + texto).toUpper());
    h.modificar_estilo(2, R, [](EstiloCelda& s) {
        s.negrita = true;
        s.tamano = 8;
        s.alineacion_h = AlineacionH::Derecha;
    });
    h.escribir_numero(5, R, monto_grupo);
    h.modificar_estilo(5, R, [](EstiloCelda& s) {
        s.negrita = true;
        s.tamano = 8;
        s.formato = formato_decimales(decimales_empresa());
    });
    for (int c = 3; c <= 6; ++c) h.modificar_estilo(c, R, [](EstiloCelda& s) { s.arriba = Borde{EstiloBorde::Fino, kLuz3D}; });
}

// ---------------------------------------------------------------- footer

double anticipoAsociado()
{
    double r = 0;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT SUM(-1 * r.monto) AS monto FROM ren_cxc r INNER JOIN enc_cxc e ON r.id_mov = e.id_mov "
                                "WHERE e.anticipo = ? AND e.banco = ? AND r.tipo_doc = ? AND r.numero = ?"),
                 {int(sesion().dialecto_verdadero), empresa().empresa_caja_ant, traspaso().documento_tipo,
                  traspaso().documento_numero.toLongLong()});
        if (!rs.eof() && !rs.nulo("monto")) r = rs.doble("monto");
    } catch (const ErrorBD&) {
        return r;
    }
    return r;
}

void pie_reporte(Hoja& h, const OpcionesPresupuesto& o, EstadoHojaPresupuesto& e)
{
    const AjustesEmpresa& a = empresa();
    const auto nueva = [&] {
        agregar_fila_presupuesto(h);
        return h.filas();
    };
    bool anticipo_hecho = false;
    double T = 0, A = 0;
    const auto filas_anticipo = [&] {
        if (!anticipo_hecho) {
            anticipo_hecho = true;
            A = 0;
            if (!a.empresa_caja_ant.isEmpty()) {
                A = anticipoAsociado();
                traspaso_presupuestos().presupuesto_total = A;
            }
            T = e.total_hoja;
            if (A < 0) e.total_hoja = T + A;
        }
        if (A < 0) {
            int R = nueva();
            etiqueta(h, 5, R, QStringLiteral("Anticipo"));
            monto(h, 6, R, A);
            R = nueva();
            etiqueta(h, 5, R, QStringLiteral("Total General"));
            monto(h, 6, R, T + A);
        }
    };

    int R = nueva();
    if (o.total) {
        etiqueta(h, 5, R, QStringLiteral("Sub Total"));
        monto(h, 6, R, e.subtotal_hoja);
        R = nueva();
        etiqueta(h, 5, R, QStringLiteral("IVA"));
        monto(h, 6, R, a.empresa_lista != 0 ? e.total_hoja - e.subtotal_hoja : e.iva_hoja);
        R = nueva();
        etiqueta(h, 5, R, QStringLiteral("Total"));
        monto(h, 6, R, e.total_hoja);
        filas_anticipo();
        if (o.dolar) {
            const double tasa = porcentaje_iva_vigente(QStringLiteral("$"), e.fecha_reporte);
            if (tasa > 0) {
                R = nueva();
                h.unir(4, R, 2, 1);
                etiqueta(h, 4, R, QStringLiteral("Equivalente en $"));
                h.modificar_estilo(4, R, [](EstiloCelda& s) { s.alineacion_h = AlineacionH::Derecha; });
                h.escribir_texto(6, R, formatear_numero(e.total_hoja / tasa, a.formato_numero) + QStringLiteral(" $"));
                h.modificar_estilo(6, R, [](EstiloCelda& s) {
                    s.negrita = true;
                    s.alineacion_h = AlineacionH::Derecha;
                    s.color_fondo = kLuz3D;
                });
            }
        }
    }
    if (h.filas() - 1 >= 10) h.set_bordes(Rango{1, 10, 6, h.filas() - 1}, EstiloBorde::Fino, false, kLuz3D);

    const bool carta = presupuesto_carta();
    if (carta) {
        R = nueva();
        h.unir(1, R, 5, 1);
        texto_multilinea(h, 1, R, e.comentarios_hoja.left(200), 12, true, true);
        ajustar_fila(h, R, 2);
    }
    if (a.empresa_medico != 0) {
        nueva();
        R = nueva();
        if (e.presupuesto_monto > 0) {
            const bool factor = leer_opcion_empresa(QStringLiteral("factor"));
            h.escribir_texto(1, R, factor ? QStringLiteral("Precio del Dólar al momento de la venta ") +
                                                formatear_numero(e.presupuesto_monto, a.formato_numero)
                                          : QString());
            h.modificar_estilo(1, R, [](EstiloCelda& s) { s.negrita = true; });
            nueva();
            R = nueva();
        }
        h.unir(1, R, h.columnas(), 1);
        double t = e.total_hoja;
        h.escribir_texto(1, R, QStringLiteral("SON: *****") + monto_en_letras(t) + QStringLiteral(" *****"));
        h.modificar_estilo(1, R, [](EstiloCelda& s) {
            s.negrita = true;
            s.tamano = 11;
            s.alineacion_h = AlineacionH::Centro;
        });
        nueva();
        R = nueva();
        if (!a.empresa_condicion.isEmpty()) {
            h.unir(2, R, h.columnas() - 1, 1);
            texto_multilinea(h, 2, R, a.empresa_condicion, h.estilo(2, R).tamano, false, false);
            ajustar_fila(h, R, 2);
        }
        nueva();
        R = nueva();
        h.unir(1, R, h.columnas(), 1);
        texto_multilinea(h, 1, R, a.empresa_dir_fiscal, h.estilo(1, R).tamano, false, true);
        R = nueva();
        h.unir(1, R, h.columnas(), 1);
        texto_multilinea(h, 1, R, a.empresa_telefonos, h.estilo(1, R).tamano, false, true);
    } else if (!a.empresa_condicion.isEmpty()) {
        nueva();
        R = nueva();
        h.unir(2, R, 4, 1);
        texto_multilinea(h, 2, R, a.empresa_condicion, a.empresa_clinica != 0 ? 9 : 12, true, true);
        ajustar_fila(h, R, 3);
        if (carta) {
            R = nueva();
            h.unir(1, R, h.columnas(), 1);
            h.escribir_texto(1, R, QStringLiteral("Atentamente,"));
            h.modificar_estilo(1, R, [](EstiloCelda& s) {
                s.negrita = true;
                s.tamano = 12;
                s.alineacion_h = AlineacionH::Centro;
            });
            for (int i = 0; i < 8; ++i) R = nueva();
            h.unir(1, R, 5, 1);
            h.escribir_texto(1, R, presupuesto_firmante());
            h.modificar_estilo(1, R, [](EstiloCelda& s) {
                s.negrita = true;
                s.alineacion_h = AlineacionH::Centro;
            });
            if (o.firma) {
                h.unir(2, R - 7, 3, 7);
                QFile f(QDir(carpeta_datos()).filePath(QStringLiteral("firma.png")));
                if (f.open(QIODevice::ReadOnly)) h.escribir_imagen(2, R - 7, f.readAll(), false);
            }
        }
    }
    if (o.totales) {
        R = h.filas();
        etiqueta(h, 5, R, QStringLiteral("Total"));
        monto(h, 6, R, anticipo_hecho ? T : e.total_hoja);
        filas_anticipo();
        nueva();
        R = nueva();
        const auto leyenda = [&](int fila, const QString& t) {
            h.unir(1, fila, 6, 1);
            h.escribir_texto(1, fila, t);
            h.modificar_estilo(1, fila, [](EstiloCelda& s) {
                s.tamano = 8;
                s.alineacion_h = AlineacionH::Centro;
                s.negrita = true;
                s.color_fondo = kLuz3D;
            });
        };
        leyenda(R, QStringLiteral("UNA VEZ CONFIRMADO Y APROBADO EL PRESUPUESTO, NO SE ACEPTAN CAMBIOS NI DEVOLUCIONES,"));
        R = nueva();
        leyenda(R, QStringLiteral("LA RESPONSABILIDAD DE LA REVISIÓN Y APROBACIÓN DEL PRESUPUESTO RECAE EN QUIEN LO APRUEBA."));
    }
    R = nueva();
    h.set_bloqueada(h.columna_actual(), R, true);
    h.agregar_salto_pagina(R);
}

// ---------------------------------------------------------------- standard sheet

void construir_hoja_presupuesto(Hoja& h, OpcionesPresupuesto& o, EstadoHojaPresupuesto& e)
{
    const AjustesEmpresa& a = empresa();
    const Traspaso& t = traspaso();
    e.clinica_visible = a.empresa_clinica != 0;
    h.set_alto_fila(9, o.vence ? 0 : 11);
    h.ocultar_fila(9, o.vence);
    recortar_hoja(h, 11);
    h.set_filas(14);
    for (int f = 12; f <= 14; ++f)
        for (int c = 1; c <= 6; ++c) h.set_estilo(c, f, estilo_base());
    if (!o.totales) {
        const char* titulos[] = {"Cantidad", "Unidad", "Descripción", "Precio", "Subtotal", "Total"};
        for (int c = 1; c <= 6; ++c) h.escribir_texto(c, 14, QString::fromUtf8(titulos[c - 1]));
    } else {
        h.escribir_texto(1, 14, QStringLiteral("Cantidad"));
        h.escribir_texto(2, 14, QStringLiteral("Unidad"));
        h.escribir_texto(3, 14, QStringLiteral("Descripción"));
        h.unir(3, 14, 2, 1);
        h.escribir_texto(5, 14, QStringLiteral("Precio"));
        h.escribir_texto(6, 14, QStringLiteral("Total"));
        for (int c : {5, 6}) {
            h.modificar_estilo(c, 14, [](EstiloCelda& s) { s.alineacion_h = AlineacionH::Derecha; });
            h.set_ancho_columna(c, 10);
        }
    }
    for (int c = 1; c <= 6; ++c)
        h.modificar_estilo(c, 14, [](EstiloCelda& s) {
            s.color_fondo = kLuz3D;
            s.negrita = true;
        });

    leer_opciones_presupuesto({{QStringLiteral("Firma"), &o.firma},
                               {QStringLiteral("total"), &o.total},
                               {QStringLiteral("Det"), &o.det},
                               {QStringLiteral("Cod"), &o.codigo},
                               {QStringLiteral("Psto"), &o.presentacion},
                               {QStringLiteral("Logo"), &o.logo}});
    colocar_logo_y_encabezado(h, o.logo);

    e.subtotal_hoja = e.iva_hoja = e.total_hoja = 0;
    e.comentarios_hoja.clear();
    // On MariaDB the lines' four amounts also come as one column of the server's texts ("cifras"):
    // its driver's conversion of each amount costs more than the rest of the line.
    const QStringList cifras_renglon{QStringLiteral("cantidad"), QStringLiteral("precio"), QStringLiteral("porc_iva"),
                                     QStringLiteral("dcto")};
    QString cifras;
    if (!conexion().es_sqlite()) {
        QStringList expresiones;
        for (const QString& n : cifras_renglon) expresiones << QStringLiteral("c.") + n;
        cifras = QStringLiteral(", ") + cifras_unidas_sql(expresiones) + QStringLiteral(" AS cifras");
    }
    Recordset rs;
    rs.abrir(QStringLiteral(
                 "SELECT b.numero, b.tipo, b.codcli, a.razonsocial, b.comentarios, b.direccion, b.fecha_emision, b.fecha_vence, "
                 "c.cantidad, c.desc_art, c.precio, c.porc_iva, c.cod_uni, c.codart, c.dcto, c.nota, c.requisicion, a.tel1, "
                 "a.email, a.nombre, b.vendedor, b.instalador, b.medico, b.condicion, b.vigencia, b.entrega, b.dirigido, b.dolar") +
                 cifras + QStringLiteral(
                 " FROM clientes a INNER JOIN encventa b ON a.codigo = b.codcli AND a.tipo = b.tipo "
                 "INNER JOIN renventa c ON c.numero = b.numero AND c.tipo_doc = b.tipo_doc "
                 "WHERE b.tipo_doc = ? AND b.numero = ? ORDER BY c.id_renglon"),
             {t.documento_tipo, t.documento_numero.toLongLong()});
    if (!rs.eof()) {
        e.comentarios_hoja = rs.texto("comentarios");
        if (!rs.nulo("vendedor")) e.vendedor_hoja = describir_trabajador(rs.entero("vendedor"), 0);
        QString medico;
        if (!rs.nulo("medico")) medico = buscar_descripcion_por_id(rs.entero("medico"), QStringLiteral("medico"));
        e.presupuesto_monto = rs.doble("dolar");
        traspaso().presupuesto_monto = e.presupuesto_monto;
        const QString dirigido = rs.texto("dirigido");
        QString direccion = rs.texto("direccion");
        direccion.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        escribir_bloque_cliente(h, o, e, rs.texto("tipo") + u' ' + rs.texto("codcli") + u' ' + rs.texto("razonsocial"),
                                rs.entero_largo("numero"), rs.fecha("fecha_emision"), rs.fecha("fecha_vence"),
                                direccion.trimmed(), medico, t.documento_tipo, dirigido);
        QStringList opcionales;
        if (!dirigido.isEmpty()) opcionales << QStringLiteral("Placa: ") + dirigido;
        bool es_num = false;
        const int instalador = rs.texto("instalador").toInt(&es_num);
        if (!rs.nulo("instalador") && es_num) opcionales << QStringLiteral("Chofer: ") + cargar_trabajador_actual(instalador);
        if (!rs.texto("entrega").isEmpty()) opcionales << QStringLiteral("Tiempo de Entrega: ") + rs.texto("entrega");
        if (!rs.texto("vigencia").isEmpty()) opcionales << QStringLiteral("Vigencia de la propuesta: ") + rs.texto("vigencia");
        if (!rs.texto("condicion").isEmpty()) opcionales << QStringLiteral("Condición de Pago: ") + rs.texto("condicion");
        for (const QString& x : opcionales) {
            insertar_fila_hoja(h, 13);
            h.escribir_texto(1, 13, x);
            h.modificar_estilo(1, 13, [](EstiloCelda& s) { s.negrita = true; });
        }
        const int cabecera = h.filas();
        if (o.presentacion) {
            h.escribir_texto(6, cabecera, QStringLiteral("Presentación"));
            for (int c = 1; c <= 6; ++c) h.modificar_estilo(c, cabecera, [](EstiloCelda& s) { s.negrita = true; });
            if (rs.texto("nombre") != rs.texto("razonsocial")) {
                h.escribir_texto(1, 11, QStringLiteral("ATENCIÓN: "));
                h.modificar_estilo(1, 11, [](EstiloCelda& s) { s.negrita = true; });
                h.escribir_texto(2, 11, rs.texto("nombre"));
            }
            h.escribir_texto(1, 8, QStringLiteral("TELÉFONO: "));
            h.modificar_estilo(1, 8, [](EstiloCelda& s) { s.negrita = true; });
            h.escribir_texto(2, 8, rs.texto("tel1"));
            h.escribir_texto(1, 9, QStringLiteral("CORREO: "));
            h.modificar_estilo(1, 9, [](EstiloCelda& s) { s.negrita = true; });
            h.escribir_texto(2, 9, rs.texto("email"));
            h.escribir_texto(1, 12, e.comentarios_hoja);
        }
        if (a.empresa_clinica == 0) {
            // the presentation of every line's article in one read, by the line's own code (a
            // line without one is looked up as before)
            QHash<QString, QString> presentaciones;
            {
                Recordset p;
                p.abrir(QStringLiteral("SELECT c.codart, p.pre_des FROM renventa c INNER JOIN articulos a ON a.codigo = c.codart "
                                       "INNER JOIN presentacion p ON p.pre_id = a.cod_pre WHERE c.tipo_doc = ? AND c.numero = ?"),
                        {t.documento_tipo, t.documento_numero.toLongLong()});
                for (; !p.eof(); p.siguiente())
                    if (!presentaciones.contains(p.texto("codart"))) presentaciones.insert(p.texto("codart"), p.texto("pre_des"));
            }
            // the units of the lines in one read, when the first line with a unit comes: a unit
            // that is not stored is an empty text, as its look-up gives it; one whose description
            // is Null is looked up line by line (it warns each time), and so is every unit when
            // this read fails
            QHash<int, QString> unidades;
            bool unidades_leidas = false;
            const auto leer_unidades = [&] {
                unidades_leidas = true;
                try {
                    Recordset u;
                    u.abrir(QStringLiteral("SELECT DISTINCT c.cod_uni, k.uni_id, k.uni_des FROM renventa c LEFT JOIN unidad k "
                                           "ON k.uni_id = c.cod_uni WHERE c.tipo_doc = ? AND c.numero = ? AND c.cod_uni IS NOT NULL"),
                            {t.documento_tipo, t.documento_numero.toLongLong()});
                    for (; !u.eof(); u.siguiente()) {
                        const QVariant des = u.campo(2);
                        if (u.campo(1).isNull()) unidades.insert(a_entero(u.campo(0)), QString());
                        else if (!des.isNull()) unidades.insert(a_entero(u.campo(0)), des.toString());
                    }
                } catch (const ErrorBD&) {
                    unidades.clear();
                }
            };
            // the lines' columns by position, found once
            const auto [c_codart, c_cod_uni, c_desc_art, c_nota, c_requisicion] =
                rs.posiciones_campos({"codart", "cod_uni", "desc_art", "nota", "requisicion"});
            FilaCifras fila(rs, cifras.isEmpty() ? QStringList() : cifras_renglon);
            const int c_cantidad = fila.posicion(cifras_renglon[0]), c_precio = fila.posicion(cifras_renglon[1]),
                      c_porc_iva = fila.posicion(cifras_renglon[2]), c_dcto = fila.posicion(cifras_renglon[3]);
            for (; !rs.eof(); rs.siguiente()) {
                fila.leer();
                const QVariant codart = rs.campo(c_codart);
                const QString codigo = a_texto(codart);
                e.presentacion_renglon =
                    codart.isNull() ? buscar_presentacion(codigo) : presentaciones.value(codigo, QStringLiteral("N/A"));
                const QVariant cod_uni = rs.campo(c_cod_uni);
                QString unidad = QStringLiteral("N/A");
                if (!cod_uni.isNull()) {
                    const int id = a_entero(cod_uni);
                    if (!unidades_leidas) leer_unidades();
                    const auto k = unidades.constFind(id);
                    unidad = k != unidades.constEnd() ? k.value() : buscar_descripcion_por_id(id, QStringLiteral("unidad"));
                }
                QString d;
                if (o.codigo) d = codigo + u' ';
                d += a_texto(rs.campo(c_desc_art)) + u' ';
                if (o.det) {
                    const QString nota = a_texto(rs.campo(c_nota)), requisicion = a_texto(rs.campo(c_requisicion));
                    if (!nota.trimmed().isEmpty()) d += u' ' + nota;
                    if (!requisicion.trimmed().isEmpty()) d += QStringLiteral("\r\nNro Requisición ") + requisicion;
                }
                escribir_renglon(h, o, e, d, fila.numero(c_cantidad), fila.numero(c_precio), fila.numero(c_porc_iva), unidad,
                                 fila.numero(c_dcto));
            }
        } else {
            rs.cerrar();
            h.set_alto_fila(cabecera - 1, h.alto_fila(cabecera - 1) / 2);
            const char* titulos[] = {"Código", "Unidad", "Descripción", "Cantidad", "Precio", "Total Neto"};
            for (int c = 1; c <= 6; ++c) {
                h.escribir_texto(c, cabecera, QString::fromUtf8(titulos[c - 1]));
                h.modificar_estilo(c, cabecera, [](EstiloCelda& s) { s.negrita = true; });
            }
            Recordset g;
            g.abrir(QStringLiteral("SELECT DISTINCT k.cla_id, k.cla_des FROM renventa r INNER JOIN articulos a ON r.codart = a.codigo "
                                   "INNER JOIN clasificacion k ON a.cla_id = k.cla_id WHERE r.tipo_doc = ? AND r.numero = ?"),
                    {t.documento_tipo, t.documento_numero.toLongLong()});
            for (; !g.eof(); g.siguiente()) {
                double total_grupo = 0;
                escribir_renglon_clinica(h, e, g.texto("cla_des"), {}, {}, 0, 0, 0, false, {});
                Recordset l;
                l.abrir(QStringLiteral("SELECT r.* FROM renventa r INNER JOIN articulos a ON r.codart = a.codigo "
                                       "WHERE r.tipo_doc = ? AND r.numero = ? AND a.cla_id = ? ORDER BY r.id_renglon"),
                        {t.documento_tipo, t.documento_numero.toLongLong(), g.campo("cla_id")});
                for (; !l.eof(); l.siguiente()) {
                    const QString cod = l.texto("codart");
                    double precio = total_detalle_cirugia_renglon(cod);
                    if (precio == 0) precio = l.doble("precio");
                    const double cant = l.doble("cantidad"), piva = l.doble("porc_iva");
                    total_grupo += cant * precio * (1 + piva / 100);
                    const QString unidad = l.nulo("cod_uni") ? QStringLiteral("N/A")
                                                             : buscar_descripcion_por_id(l.entero("cod_uni"), QStringLiteral("unidad"));
                    escribir_renglon_clinica(h, e, {}, cod, l.texto("desc_art"), cant, precio, piva, false, unidad);
                    if (o.detalles) {
                        Recordset d;
                        d.abrir(QStringLiteral("SELECT r.* FROM ren_cir r INNER JOIN articulos a ON r.codart = a.codigo "
                                               "WHERE r.tipo_doc = ? AND r.numero = ? AND r.codpri = ? ORDER BY r.id_renglon"),
                                {t.documento_tipo, t.documento_numero.toLongLong(), cod});
                        bool primero = true;
                        for (; !d.eof(); d.siguiente()) {
                            if (primero) {
                                h.set_filas(h.filas() - 1);
                                primero = false;
                            }
                            escribir_renglon_clinica(h, e, {}, {}, d.texto("codart") + u' ' + d.texto("desc_art"),
                                                     d.doble("cantidad"), d.doble("precio"), d.doble("porc_iva"), false, {});
                        }
                        if (!primero)
                            escribir_renglon_clinica(h, e, {}, {}, QStringLiteral("Total  ") + l.texto("desc_art"), cant, precio,
                                                     piva, true, {});
                    }
                }
                escribir_fila_subtotal(h, g.texto("cla_des"), total_grupo);
            }
        }
    }
    rs.cerrar();
    pie_reporte(h, o, e);
}

// ---------------------------------------------------------------- discount sheet

void construir_hoja_descuento(Hoja& h, const Hoja& estandar, OpcionesPresupuesto& o, QString& comentarios_hoja)
{
    const AjustesEmpresa& a = empresa();
    const Traspaso& t = traspaso();
    bool numerico = false;
    const qlonglong numero = t.documento_numero.trimmed().toLongLong(&numerico);
    if (t.documento_tipo.isEmpty() && !numerico) return;
    preparar_marco_descuento(h);
    double alto = 0;
    h.set_alto_fila(1, leer_alto_fila1_presupuesto(alto) ? alto : estandar.alto_fila(1));
    leer_opciones_presupuesto({{QStringLiteral("Logo"), &o.logo}});
    colocar_logo_y_encabezado(h, o.logo);
    h.escribir_texto(1, 6, descripcion_tipo_documento(t.documento_tipo));
    estilo_celda(h, 1, 6, 10, true);

    const int dec = decimales_empresa();
    const auto texto = [&](int c, int f, const QString& x, bool negrita, bool multilinea) {
        escribir_celda_texto(h, c, f, x, negrita, 8, true, multilinea, false, false);
    };
    const auto numero_celda = [&](int c, int f, double v) {
        escribir_celda_numero(h, c, f, v, false, 8, true, false);
        h.set_formato(c, f, formato_decimales(dec));
    };

    comentarios_hoja.clear();
    double factor = 0, bruto = 0, descuento = 0, exento = 0, base = 0, iva = 0, piva = 0, pdcto = 0, total = 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.*, c.razonsocial AS nombre, c.tel1, c.tel2 FROM encventa e INNER JOIN clientes c "
                            "ON e.tipo = c.tipo AND e.codcli = c.codigo WHERE e.tipo_doc = ? AND e.numero = ?"),
             {t.documento_tipo, numero});
    for (; !rs.eof(); rs.siguiente()) {
        factor = rs.doble("factor");
        comentarios_hoja = rs.texto("comentarios");
        texto(2, 7, rs.texto("tipo") + u' ' + rs.texto("codcli") + u' ' + rs.texto("nombre"), false, false);
        texto(2, 8, rs.texto("tel1") + QStringLiteral(" / ") + rs.texto("tel2"), false, false);
        texto(2, 10, rs.texto("direccion"), false, true);
        texto(6, 7, rs.texto("num_fact"), false, false);
        texto(6, 8, rs.fecha("fecha_emision").toString(QStringLiteral("dd/MM/yyyy")), false, false);
        texto(6, 9, rs.fecha("fecha_vence").toString(QStringLiteral("dd/MM/yyyy")), false, false);
        texto(1, 12, comentarios_hoja, true, true);
        bruto = rs.doble("subtotal") + rs.doble("descuento") + rs.doble("texcenta");
        descuento = rs.doble("descuento");
        exento = rs.doble("texcenta");
        base = rs.doble("subtotal");
        iva = rs.doble("tiva");
        piva = rs.doble("piva");
        pdcto = rs.doble("porc_dcto");
        total = rs.doble("total");
    }
    rs.cerrar();
    h.set_alto_fila(9, o.vence ? 0 : 11);
    h.ocultar_fila(9, o.vence);

    Recordset l;
    l.abrir(QStringLiteral("SELECT * FROM renventa WHERE tipo_doc = ? AND numero = ?"), {t.documento_tipo, numero});
    for (; !l.eof(); l.siguiente()) {
        agregar_fila_presupuesto(h);
        const int R = h.filas();
        const double cant = l.doble("cantidad"), precio = l.doble("precio"), dcto = l.doble("dcto");
        texto(1, R, l.texto("codart"), false, false);
        const QString d = l.texto("desc_art") + (l.texto("tipo_iva") == QLatin1String("E") ? QStringLiteral(" (E)") : QString());
        texto(2, R, d, false, d.size() > 55);
        numero_celda(3, R, cant);
        numero_celda(4, R, precio);
        numero_celda(5, R, -(cant * precio * dcto) / 100);
        numero_celda(6, R, cant * precio * (1 - dcto / 100));
    }
    l.cerrar();

    agregar_fila_presupuesto(h);
    const QString usd = factor > 0 ? QStringLiteral(" USD.") : QString();
    const std::pair<QString, double> totales[] = {
        {QStringLiteral("SubTotal"), bruto},
        {QStringLiteral("Descuento ") + (pdcto > 0 ? u'(' + numero_editable(pdcto) + QStringLiteral("%)") : QString()), -descuento},
        {QStringLiteral("Exento"), exento},
        {QStringLiteral("Base Imponible"), base},
        {QStringLiteral("IVA (") + numero_editable(piva) + QStringLiteral("%)"), iva},
        {QStringLiteral("TOTAL"), total},
    };
    const int primera = h.filas() + 1;
    for (const auto& [etiq, valor] : totales) {
        agregar_fila_presupuesto(h);
        const int R = h.filas();
        h.escribir_texto(4, R, etiq + usd);
        numero_celda(6, R, valor);
    }
    for (int f = primera; f <= h.filas(); ++f)
        for (int c = 4; c <= 6; ++c)
            h.modificar_estilo(c, f, [](EstiloCelda& s) {
                s.negrita = true;
                s.color_fondo = kLuz3D;
            });

    agregar_fila_presupuesto(h);
    agregar_fila_presupuesto(h);
    int R = h.filas();
    h.unir(1, R, 6, 1);
    if (total < 9999999999.99999) {
        double v = std::fabs(total);
        h.escribir_texto(1, R, QStringLiteral("SON: *****") + monto_en_letras(v) + QStringLiteral(" *****"));
    }
    h.modificar_estilo(1, R, [](EstiloCelda& s) {
        s.negrita = true;
        s.tamano = 9;
        s.alineacion_h = AlineacionH::Centro;
    });

    agregar_fila_presupuesto(h);
    agregar_fila_presupuesto(h);
    R = h.filas();
    h.unir(1, R, 6, 1);
    if (!a.empresa_condicion.isEmpty()) h.escribir_texto(1, R, a.empresa_condicion);
    h.modificar_estilo(1, R, [](EstiloCelda& s) {
        s.negrita = true;
        s.ajustar = true;
        s.alineacion_h = AlineacionH::Centro;
    });
    ajustar_fila(h, R, 2);

    agregar_fila_presupuesto(h);
    agregar_fila_presupuesto(h);
    if (o.pie) {
        R = h.filas();
        h.unir(1, R, 6, 1);
        texto_multilinea(h, 1, R, a.empresa_dir_fiscal, h.estilo(1, R).tamano, false, true);
        agregar_fila_presupuesto(h);
        R = h.filas();
        h.unir(1, R, 6, 1);
        texto_multilinea(h, 1, R, a.empresa_telefonos, h.estilo(1, R).tamano, false, true);
    }
}

}  // namespace morvel
