#include "reports/ventas/ventas_clientes.h"

#include "core/db/conexion.h"
#include "core/db/cotejo.h"
#include "core/db/recordset.h"
#include "core/valores.h"
#include "core/negocio/consultas.h"
#include "core/negocio/libros_fiscales.h"
#include "core/negocio/textos_unidos.h"
#include "core/hoja/hoja.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/cobros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/signo_documento.h"
#include "core/traspaso.h"
#include "reports/hoja_tabla.h"
#include "reports/valor_orden.h"
#include "taxes/libro_compras_importacion.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvel {

namespace {

struct Filtro {
    QString sql;
    QVariantList valores;
};

Filtro filtro_documentos(const FiltrosVentasClientes& f) {
    Filtro q;
    q.sql = condicion_sin_anulados(QStringLiteral("e.status")) + QStringLiteral(" AND e.fecha_emision >= ? AND e.fecha_emision < ?");
    q.valores << f.desde << f.hasta.addDays(1);
    if (!f.login.isEmpty() || !f.usuario.isEmpty()) {
        q.sql += QStringLiteral(" AND (e.usuario = ? OR e.usuario = ?)");
        q.valores << f.login << f.usuario;
    }
    if (!f.tipo_doc.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND e.tipo_doc = ?");
        q.valores << f.tipo_doc.trimmed();
    }
    if (!f.todos) q.sql += QStringLiteral(" AND t.td_fiscal <> 0 AND t.td_ne = 0");
    if (!f.codcli.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND e.tipo = ? AND e.codcli = ?");
        q.valores << f.tipo << f.codcli;
    }
    return q;
}

QString orden(OrdenClientes o) {
    switch (o) {
    case OrdenClientes::Codigo: return QStringLiteral(" ORDER BY c.codcli");
    case OrdenClientes::Rif: return QStringLiteral(" ORDER BY c.tipo, c.codigo");
    case OrdenClientes::Nombre: return QStringLiteral(" ORDER BY c.razonsocial");
    default: return {};
    }
}

// The summary's order: one client's documents (or all of them, without a client order) by type
// and number, as SQLite gave them from its grouping; MariaDB gave them in any order.
QString orden_resumen(OrdenClientes o) {
    const QString cliente = orden(o);
    return (cliente.isEmpty() ? QStringLiteral(" ORDER BY ") : cliente + QStringLiteral(", ")) + QStringLiteral("e.tipo_doc, e.numero");
}

// The same orders over the columns the client list selects.
QString orden_lista(OrdenClientes o) {
    switch (o) {
    case OrdenClientes::Codigo: return QStringLiteral(" ORDER BY cc");
    case OrdenClientes::Rif: return QStringLiteral(" ORDER BY e.tipo, e.codcli");
    case OrdenClientes::Nombre: return QStringLiteral(" ORDER BY c.razonsocial");
    default: return {};
    }
}

QString cantidad_sql(bool validar) {
    return validar ? QStringLiteral("(CASE WHEN COALESCE(r.id_cod_alm, 0) > 0 THEN r.cantidad ELSE 0 END)") : QStringLiteral("r.cantidad");
}

// Columns `desde` to `hasta` of `fila` bold on the system colour "3-D light", as the column titles.
void gris(Hoja& h, int fila, int desde, int hasta) {
    for (int col = desde; col <= hasta; ++col)
        h.modificar_estilo(col, fila, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(227, 227, 227);
        });
}

void resumido(Conexion& c, Hoja& h, const FiltrosVentasClientes& f, TotalesVentasClientes& t, const std::function<bool()>& avanzar) {
    dimensionar_hoja_reporte(h, 0, 7);
    dimensionar_hoja_reporte(h, 5, 7);
    preparar_encabezado_reporte(h, titulo_ventas_clientes(f), 1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 6, 7);
    escribir_titulos_tabla(h, 6, {{"Factura", 12}, {"Cliente", 25}, {"Dirección", 25}, {"Contacto", 16}, {"Teléfono", 12},
                                  {"Cantidad", 12}, {"Sub Total", 12}},
                           true, EstiloTitulos::de_la_hoja);
    titulos_a_la_derecha(h, 6, 6, 7);
    const Filtro q = filtro_documentos(f);
    const bool como_texto = !c.es_sqlite();  // the sums read as the server's text on MariaDB (see columna_leida)
    const QString sql =
        QStringLiteral("SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, c.razonsocial, c.direccion, c.nombre, c.tel1, t.td_nc, ") +
        columna_leida(QStringLiteral("SUM(%1)"), QStringLiteral("cantidad"), como_texto) + QStringLiteral(", ") +
        columna_leida(QStringLiteral("SUM(r.precio * r.cantidad)"), QStringLiteral("subtotal"), como_texto) +
        QStringLiteral(" FROM encventa e "
                       "INNER JOIN renventa r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero "
                       "INNER JOIN clientes c ON c.codigo = e.codcli AND c.tipo = e.tipo INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                       "WHERE 1 = 1") +
        q.sql +
        QStringLiteral(" GROUP BY e.tipo_doc, e.numero, e.tipo, e.codcli, c.razonsocial, c.direccion, c.nombre, c.tel1, t.td_nc, "
                       "c.codcli, c.tipo, c.codigo") +
        orden_resumen(f.orden);
    Recordset rs;
    rs.abrir(c, sql.arg(cantidad_sql(f.validar_cantidad)), q.valores);
    int fila = 6;
    for (; !rs.eof(); rs.siguiente()) {
        const bool nc = rs.entero(QStringLiteral("td_nc")) != 0;
        const double cantidad = cifra_con_signo(rs.doble(QStringLiteral("cantidad")), nc);
        const double subtotal = cifra_con_signo(rs.doble(QStringLiteral("subtotal")), nc);
        ++fila;
        h.set_filas(fila);
        h.escribir_texto(1, fila, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")));
        h.escribir_texto(2, fila, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")) +
                                      rs.texto(QStringLiteral("razonsocial")));
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("direccion")));
        h.escribir_texto(4, fila, rs.texto(QStringLiteral("nombre")));
        h.escribir_texto(5, fila, rs.texto(QStringLiteral("tel1")));
        escribir_monto(h, 6, fila, cantidad);
        escribir_monto(h, 7, fila, subtotal);
        t.cantidad += cantidad;
        t.subtotal += subtotal;
        ++t.documentos;
        if (avanzar && !avanzar()) return;
    }
    ++fila;
    h.set_filas(fila);
    escribir_texto_negrita(h, 5, fila, QStringLiteral("Totales"));
    escribir_suma_monto(h, 6, fila, 7, fila - 1);
    escribir_suma_monto(h, 7, fila, 7, fila - 1);
}

void detallado(Conexion& c, Hoja& h, const FiltrosVentasClientes& f, TotalesVentasClientes& t, const std::function<bool()>& avanzar) {
    dimensionar_hoja_reporte(h, 0, 0);
    preparar_encabezado_reporte(h, titulo_ventas_clientes(f), 1, false, 0, 0, 0, 0, false, 2);
    dimensionar_hoja_reporte(h, 5, 14);
    h.set_filas_fijas(5);
    const Filtro q = filtro_documentos(f);
    // the client as the documents name it, and as its own row names it (the advance balances are
    // kept under the latter)
    struct Cliente {
        QString tipo, codcli, nombre, tipo_ficha, codigo_ficha;
    };
    std::vector<Cliente> clientes;
    {
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT DISTINCT e.tipo, e.codcli, c.razonsocial, c.codcli AS cc, c.tipo AS ct, c.codigo FROM encventa e "
                                "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc "
                                "INNER JOIN clientes c ON c.tipo = e.tipo AND c.codigo = e.codcli WHERE 1 = 1") +
                     q.sql + orden_lista(f.orden),
                 q.valores);
        for (; !rs.eof(); rs.siguiente())
            clientes.push_back({rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codcli")), rs.texto(QStringLiteral("razonsocial")),
                                rs.texto(QStringLiteral("ct")), rs.texto(QStringLiteral("codigo"))});
    }
    // The lines of every client: one read, kept by client in their order. A line is the client's
    // when the database takes its type and code as the client's (the list above is distinct by that
    // comparison): without letter case, accents or trailing blanks, on both back ends.
    const bool sqlite = c.es_sqlite();
    const auto clave_cliente = [](const QString& tipo, const QString& codigo) {
        return clave_cotejo(tipo) + QChar(0x1f) + clave_cotejo(codigo);
    };
    struct Linea {
        QString tipo_doc, numero, codart, desc_art, nro_orden, status;
        QDate emision, vence;
        bool nc = false;
        double cantidad = 0, cantidad_linea = 0, precio = 0, porc_iva = 0;
    };
    // each client's lines, and the place of each client's key there
    std::vector<std::vector<Linea>> lineas;
    QHash<QString, int> de_clave;
    // on MariaDB the dates and figures are read as the server's text (see columna_leida)
    const bool como_texto = !sqlite;
    const auto leida = [como_texto](const QString& expresion, const char* nombre) {
        return columna_leida(expresion, QString::fromLatin1(nombre), como_texto);
    };
    {
        // on MariaDB the texts of every line are read in one column ("textos", textos_unidos_sql)
        // and its dates and figures in another ("cifras", cifras_unidas_sql), both as the
        // server's text: the driver's own conversion of every value costs more than the rest of
        // the row; they give the same texts, dates and numbers (the document's and the line's
        // numbers are whole numbers of their tables' keys, never Null)
        const QStringList textos = {QStringLiteral("e.tipo"),      QStringLiteral("e.codcli"), QStringLiteral("e.tipo_doc"),
                                    QStringLiteral("e.nro_orden"), QStringLiteral("e.status"), QStringLiteral("r.codart"),
                                    QStringLiteral("r.desc_art")};
        const QStringList nombres_cifras = {QStringLiteral("numero"),   QStringLiteral("id_renglon"),     QStringLiteral("fecha_emision"),
                                            QStringLiteral("fecha_vence"), QStringLiteral("cantidad"), QStringLiteral("cantidad_linea"),
                                            QStringLiteral("precio"),   QStringLiteral("porc_iva"),       QStringLiteral("td_nc")};
        const QStringList cifras = {QStringLiteral("e.numero"),      QStringLiteral("r.id_renglon"), QStringLiteral("e.fecha_emision"),
                                    QStringLiteral("e.fecha_vence"), cantidad_sql(f.validar_cantidad), QStringLiteral("r.cantidad"),
                                    QStringLiteral("r.precio"),      QStringLiteral("r.porc_iva"),    QStringLiteral("t.td_nc")};
        QString columnas;
        if (como_texto) {
            columnas = textos_unidos_sql(textos) + QStringLiteral(" AS textos, ") + cifras_unidas_sql(cifras) + QStringLiteral(" AS cifras");
        } else {
            QStringList lista = textos;
            for (int i = 0; i < cifras.size(); ++i) lista << columna_leida(cifras[i], nombres_cifras[i], false);
            columnas = lista.join(QStringLiteral(", "));
        }
        Recordset rs;
        rs.abrir(c,
                 QStringLiteral("SELECT %1 FROM renventa r "
                                "INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero "
                                "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE 1 = 1")
                         .arg(columnas) +
                     q.sql,
                 q.valores);
        FilaCifras fila(rs, nombres_cifras);
        TextosUnidos textos_fila(int(textos.size()));
        // the columns by position, looked up once for every line (none when there is no line)
        const bool hay = !rs.eof();
        const auto en = [&](const char* nombre) { return hay ? fila.posicion(QString::fromLatin1(nombre)) : -1; };
        const int p_numero = en("numero"), p_renglon = en("id_renglon"), p_emision = en("fecha_emision"), p_vence = en("fecha_vence"),
                  p_cantidad = en("cantidad"), p_cantidad_linea = en("cantidad_linea"), p_precio = en("precio"), p_iva = en("porc_iva"),
                  p_nc = en("td_nc");
        const int p_textos = hay && como_texto ? rs.posicion_campo("textos") : -1;
        // text `i` of the list above: of "textos", or of its own column on SQLite
        std::vector<int> p_texto(size_t(textos.size()));
        for (qsizetype i = 0; hay && !como_texto && i < textos.size(); ++i) p_texto[size_t(i)] = rs.posicion_campo(textos[i].mid(2));
        const auto texto = [&](int i) { return como_texto ? textos_fila.texto(i) : a_texto(rs.campo(p_texto[size_t(i)])); };
        // read in any order and put in the order of their date, number and line here (sorting here
        // spares the server a temporary table of every line): the keys are dates and numbers,
        // which sort here as they sort in SQL
        std::vector<Linea> leidas;
        std::vector<std::array<ValorOrden, 3>> claves;
        std::vector<int> de_cliente;  // the place of each line's client in `lineas`
        QString tipo_anterior, codcli_anterior;
        for (; !rs.eof(); rs.siguiente()) {
            fila.leer();
            if (como_texto) textos_fila.leer(rs.campo(p_textos));
            const auto entero = [&](int p) { return como_texto ? QVariant(qlonglong(fila.numero(p))) : rs.campo(p); };
            const QVariant numero = entero(p_numero);
            // (a Null date is an empty text of "cifras": no date has that text)
            QVariant emision = fila.campo(p_emision);
            if (como_texto && emision.toString().isEmpty()) emision = QVariant();
            claves.push_back({ValorOrden(emision), ValorOrden(numero), ValorOrden(entero(p_renglon))});
            Linea& l = leidas.emplace_back();
            l.tipo_doc = texto(2);
            l.numero = a_texto(numero);
            l.emision = fila.fecha(p_emision);
            l.vence = fila.fecha(p_vence);
            l.nro_orden = texto(3);
            l.status = texto(4);
            l.codart = texto(5);
            l.desc_art = texto(6);
            l.nc = int(fila.numero(p_nc)) != 0;
            l.cantidad = fila.numero(p_cantidad);
            l.cantidad_linea = fila.numero(p_cantidad_linea);
            l.precio = fila.numero(p_precio);
            l.porc_iva = fila.numero(p_iva);
            // the client's key worked out again only for another client than the line before's
            const QString tipo = texto(0), codcli = texto(1);
            if (de_cliente.empty() || tipo != tipo_anterior || codcli != codcli_anterior) {
                const QString clave = clave_cliente(tipo, codcli);
                auto k = de_clave.constFind(clave);
                if (k == de_clave.constEnd()) {
                    k = de_clave.insert(clave, int(lineas.size()));
                    lineas.emplace_back();
                }
                de_cliente.push_back(*k);
                tipo_anterior = tipo;
                codcli_anterior = codcli;
            } else {
                de_cliente.push_back(de_cliente.back());
            }
        }
        for (const int i : orden_de_filas(claves)) lineas[size_t(de_cliente[size_t(i)])].push_back(std::move(leidas[size_t(i)]));
    }
    // every client's advance balance at the end of the period, read together for several clients
    QHash<QString, std::pair<QString, QString>> ultimos_anticipos;
    const bool anticipos_juntos = f.pagos && clientes.size() > 1;
    const QHash<QString, double> saldos_anticipos =
        anticipos_juntos ? saldos_anticipos_clientes(f.hasta, &ultimos_anticipos) : QHash<QString, double>();
    // the newest collection of every document listed, read together
    const CobrosNotasVentas cobros(c, CobrosNotasVentas::UltimoCobro,
                                       QStringLiteral("SELECT DISTINCT e.tipo_doc AS tipo_doc, e.numero AS numero FROM encventa e "
                                                      "INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE 1 = 1") +
                                           q.sql,
                                       q.valores);
    const std::vector<Linea> sin_lineas;
    // a client's receipts of the period, each paid document on its own row: the database matches
    // the client's type and code as it compares them (letter case, accents and trailing blanks)
    const QString sql_pagos =
        QStringLiteral("SELECT e.id_mov, e.tipo_mov, e.nro_mov, %1, r.tipo_doc, r.numero, %2 "
                       "FROM enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov "
                       "WHERE r.monto <> 0 AND e.tipo = ? AND e.codcli = ? AND e.fecha >= ? AND e.fecha < ? "
                       "GROUP BY e.id_mov, e.tipo_mov, e.nro_mov, e.fecha, r.tipo_doc, r.numero "
                       "ORDER BY e.fecha, e.id_mov, r.tipo_doc, r.numero")
            .arg(leida(QStringLiteral("e.fecha"), "fecha"), leida(QStringLiteral("SUM(r.monto)"), "monto"));
    const QString contado = QStringLiteral("Contado").toUpper(), credito = QStringLiteral("Crédito").toUpper();
    int fila = 6;
    for (const Cliente& cl : clientes) {
        // the client line and the column headers
        h.set_filas(fila + 1);
        escribir_celda_texto(h, 1, fila, cl.tipo + QLatin1Char(' ') + cl.codcli + QLatin1Char(' ') + cl.nombre, false, 11, true, false, false, false);
        h.unir(1, fila, 9, 1);
        ++fila;
        escribir_titulos_tabla(h, fila, {{"Documento", 10}, {"Fecha Emisión", 10}, {"Fecha Vcto", 10}, {"Fecha Pago", 10}, {"Artículo", 10},
                                         {"Descripción", 25}, {"Dias Atraso", 10}, {"# Pedido", 10}, {"Status", 10}, {"Pago", 10},
                                         {"Cantidad", 10}, {"Sub Total", 10}, {"Iva", 10}, {"Total", 10}},
                               true, EstiloTitulos::de_la_hoja);
        titulos_a_la_derecha(h, fila, 11, 14);
        h.set_filas_fijas(5);
        ++fila;
        const int primera = fila;
        TotalesVentasClientes s;
        const QString clave = clave_cliente(cl.tipo, cl.codcli);
        const auto suyas = de_clave.constFind(clave);
        // a document's lines follow one another: its newest collection looked up once for them
        const Linea* documento = nullptr;
        QString pago;
        for (const Linea& l : suyas == de_clave.constEnd() ? sin_lineas : lineas[size_t(*suyas)]) {
            const bool nc = l.nc;
            const QString& tipo = l.tipo_doc;
            const QString& numero = l.numero;
            const QDate emision = l.emision, vence = l.vence;
            if (!documento || documento->tipo_doc != tipo || documento->numero != numero) {
                pago = cobros.ultimo_cobro(tipo, numero.toInt());
                documento = &l;
            }
            const double cantidad = cifra_con_signo(l.cantidad, nc);
            const double subtotal = cifra_con_signo(l.precio * l.cantidad_linea, nc);
            const double iva = subtotal * l.porc_iva / 100.0;
            h.set_filas(fila);
            {
                Hoja::EscritorFila w(h, fila, 14);
                w.texto(1, tipo + QLatin1Char(' ') + numero);
                w.fecha(2, emision);
                w.texto(3, fecha_hoja(vence));
                w.texto(4, pago);
                w.texto(5, l.codart);
                w.texto(6, l.desc_art);
                w.numero_entero(7, dias_atraso(vence, pago, f.hoy));
                w.texto(8, l.nro_orden);
                w.texto(9, l.status.toUpper());
                w.texto(10, vence == emision ? contado : credito);
                escribir_monto(w, 11, cantidad);
                escribir_monto(w, 12, subtotal);
                escribir_monto(w, 13, iva);
                escribir_monto(w, 14, subtotal + iva);
            }
            s.cantidad += cantidad;
            s.subtotal += subtotal;
            s.iva += iva;
            s.total += subtotal + iva;
            ++fila;
            if (avanzar && !avanzar()) return;
        }
        // the client's subtotal line: each column's sum over the client's rows, as a formula
        h.set_filas(fila);
        for (int col = 11; col <= 14; ++col) escribir_suma_monto(h, col, fila, primera, fila - 1);
        subrayar_totales(h, fila, 6, 14);
        t.cantidad += s.cantidad;
        t.subtotal += s.subtotal;
        t.iva += s.iva;
        t.total += s.total;
        ++t.clientes;
        fila += 2;
        if (f.pagos) {
            // the collections of the period and the advance balance at its end
            Recordset p;
            p.abrir(c, sql_pagos, {cl.tipo, cl.codcli, f.desde, f.hasta.addDays(1)});
            double cobrado = 0;
            // the block's rows follow the subtotal line directly; the next client comes after one empty row
            int b = fila - 1;
            auto fila_pago = [&](const QString& tipo, const QString& mov, const QDate& dia, const QString& doc, double monto) {
                h.set_filas(b);
                {
                    Hoja::EscritorFila w(h, b, 12);
                    w.texto(8, tipo);
                    w.texto(9, mov);
                    w.fecha(10, dia);
                    w.texto(11, doc);
                    escribir_monto(w, 12, monto);
                }
                ++b;
            };
            if (!p.eof()) {
                ++b;  // one empty row, then the block header
                h.set_filas(b);
                const char* t2[] = {"Tipo", "Mov", "Fecha", "Documento", "Monto"};
                for (int i = 0; i < 5; ++i) h.escribir_texto(8 + i, b, QString::fromUtf8(t2[i]));
                gris(h, b, 8, 12);
                h.modificar_estilo(12, b, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
                ++b;
            }
            if (!p.eof()) {
                const auto [p_tipo_mov, p_nro_mov, p_tipo_doc, p_numero, p_fecha, p_monto] =
                    p.posiciones_campos({"tipo_mov", "nro_mov", "tipo_doc", "numero", "fecha", "monto"});
                for (; !p.eof(); p.siguiente()) {
                    const double monto = -a_doble(p.campo(p_monto));
                    cobrado += monto;
                    fila_pago(a_texto(p.campo(p_tipo_mov)), a_texto(p.campo(p_nro_mov)), a_fecha(p.campo(p_fecha)),
                              a_texto(p.campo(p_tipo_doc)) + QLatin1Char(' ') + a_texto(p.campo(p_numero)), monto);
                }
            }
            const QString clave_anticipos = clave_saldo_anticipos(cl.tipo_ficha, cl.codigo_ficha);
            const double anticipos = anticipos_juntos ? saldos_anticipos.value(clave_anticipos)
                                                      : saldo_anticipos_cliente(cl.tipo + QLatin1Char(' ') + cl.codcli, QString(), f.hasta);
            if (std::round(anticipos * 100) / 100 > 0) {
                if (anticipos_juntos) {
                    // what the one-client balance leaves for the row below
                    const auto u = ultimos_anticipos.value(clave_anticipos);
                    traspaso().anticipo_ultimo_movimiento = u.first;
                    traspaso().anticipo_ultima_fecha = u.second;
                }
                cobrado -= anticipos;
                fila_pago(QStringLiteral("AN"), traspaso().anticipo_ultimo_movimiento,
                          QDate::fromString(traspaso().anticipo_ultima_fecha, QStringLiteral("dd/MM/yyyy")), QStringLiteral("Anticipos"), -anticipos);
            }
            if (cobrado != 0) {
                h.set_filas(b);
                escribir_texto_negrita(h, 11, b, QStringLiteral("Total Pagos:"));
                escribir_monto(h, 12, b, cobrado, true);
                ++b;
                h.set_filas(b);
                escribir_texto_negrita(h, 11, b, QStringLiteral("Total Período:"));
                escribir_monto(h, 12, b, s.total + cobrado, true);
                ++b;
            }
            fila = std::max(fila, b + 1);
        }
    }
    if (!f.pagos) {
        fila += 1;
        h.set_filas(fila);
        h.escribir_texto(4, fila, QStringLiteral("TOTAL GENERAL:"));
        h.unir(4, fila, 2, 1);
        escribir_monto(h, 11, fila, t.cantidad, true);
        escribir_monto(h, 12, fila, t.subtotal, true);
        escribir_monto(h, 13, fila, t.iva, true);
        escribir_monto(h, 14, fila, t.total, true);
        subrayar_totales(h, fila, 6, 14);
    }
}

}  // namespace

QString titulo_ventas_clientes(const FiltrosVentasClientes& f) {
    QString t = QStringLiteral("INGRESOS POR CLIENTES Desde El ") + fecha_hoja(f.desde) + QStringLiteral(" Al ") + fecha_hoja(f.hasta);
    if (!f.usuario.isEmpty()) t += QStringLiteral(" Usuario: ") + f.usuario;
    return t;
}

namespace {

// A "dd/MM/yyyy" date as QDate::fromString reads it: the plain ten-character form at once,
// anything else through Qt.
QDate fecha_dd_mm_yyyy(const QString& t) {
    const auto cifras = [&](int desde, int cuantas, int& n) {
        n = 0;
        for (int i = desde; i < desde + cuantas; ++i) {
            const char16_t ch = t.at(i).unicode();
            if (ch < u'0' || ch > u'9') return false;
            n = n * 10 + (ch - u'0');
        }
        return true;
    };
    int dia = 0, mes = 0, anio = 0;
    if (t.size() == 10 && t.at(2) == QLatin1Char('/') && t.at(5) == QLatin1Char('/') && cifras(0, 2, dia) && cifras(3, 2, mes) &&
        cifras(6, 4, anio) && anio >= 1)
        return QDate(anio, mes, dia);
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

int dias_atraso(const QDate& vence, const QString& fecha_pago, const QDate& hoy) {
    const QDate pago = fecha_pago == QLatin1String("-") ? hoy : fecha_dd_mm_yyyy(fecha_pago);
    return vence.isValid() && pago.isValid() ? int(vence.daysTo(pago)) : 0;
}

TotalesVentasClientes generar_ventas_clientes(Conexion& c, Hoja& h, const FiltrosVentasClientes& f, const std::function<bool()>& avanzar) {
    TotalesVentasClientes t;
    try {
        if (f.detallado)
            detallado(c, h, f, t, avanzar);
        else
            resumido(c, h, f, t, avanzar);
    } catch (...) {
        bloquear_hoja_reporte(h);  // the rows written before the failure stay, locked
        throw;
    }
    bloquear_hoja_reporte(h);
    return t;
}

}  // namespace morvel
