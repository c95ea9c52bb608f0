// Dispatch logistics: the pending orders list, the dispatched-orders report and the transport
// guides browser over 20,000 warehouse orders of two lines with five history rows each, spread
// over one year (a month holds about 1,700), one order in ten still pending; at the size asked and
// at ten times fewer orders, each beside the raw SQL of the rows it reads.
//   bench_logistica [orders]   (default 20000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes every cell of the dispatched orders' and the carriers' guides sheets
//   to compare two builds.
// Indexes the procedures use: logistica ix_logistica_movimiento (id_mov, id_alm, status) for the
// "PENDIENTE" test of each exit movement and ix_logistica_fecha (fecha_mov, status, id_mov,
// id_alm) for the history rows of a period; enc_mov_inv ix_enc_mov_inv_despacho (mi_tipo_mov,
// mi_status, mi_codi_alm) for the orders without a clerk and its key (mi_id, mi_cod_alm) for the
// orders of the period; det_mov_inv fk_inv (mid_id_mov, mid_cod_alm) for the order's lines.
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "logistics/frm_guia_transporte.h"
#include "logistics/guias_transporte.h"
#include "logistics/frm_log_ped_des.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStringList>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

// Rows gathered into one multi-row INSERT, sent when asked (the values are the benchmark's own numbers).
class Lote {
public:
    Lote(Conexion& c, QString cabeza) : c_(c), cabeza_(std::move(cabeza)) {}
    ~Lote() { vaciar(); }
    void agregar(const QString& fila) {
        filas_ << fila;
    }
    void vaciar() {
        if (filas_.isEmpty()) return;
        c_.ejecutar(cabeza_ + filas_.join(QLatin1Char(',')));
        filas_.clear();
    }

private:
    Conexion& c_;
    QString cabeza_;
    QStringList filas_;
};

void preparar(Conexion& c, int pedidos) {
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_nombre = QStringLiteral("CONTABLE");
    instalar_motor_inventario();
    empresa().empresa_logistica = 1;
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, id) VALUES ('A1', 'Uno', 'Inventario', 1, 1)"));
    for (int i = 0; i < 20; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial) VALUES ('J', ?, ?, ?)"),
                   {QString::number(i), QStringLiteral("Cliente %1").arg(i), QStringLiteral("Cliente %1").arg(i)});
    for (int i = 0; i < 5; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, transporte) VALUES (?, 'J', ?, ?, 1)"),
                   {QStringLiteral("T%1").arg(i), QString::number(i), QStringLiteral("Transporte %1").arg(i)});
    for (int i = 0; i < 8; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO vendedores (tipo, codigo, nombre, id_login, activo, tipou) VALUES ('A', ?, ?, ?, 1, 5)"),
                   {QString::number(i), QStringLiteral("Almacenista %1").arg(i), QStringLiteral("alm%1").arg(i)});
    {
        Lote enc(c, QStringLiteral("INSERT INTO enc_mov_inv (mi_id, mi_cod_alm, mi_tipo_mov, mi_fecha, mi_id_tipo, mi_cod_cliente, "
                                   "mi_tipo_doc, mi_nro_fv, mi_status, mi_status2, mi_tipo_alm, mi_codi_alm, mi_tipo_ped, mi_cod_trans, "
                                   "mi_dir, mi_bultos, mi_monto, mi_guia, mi_zona, mi_factura) VALUES "));
        Lote det(c, QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                   "mid_cantidad) VALUES "));
        Lote log(c, QStringLiteral("INSERT INTO logistica (id_mov, id_alm, tipo, codigo, status, fecha_mov, hora_mov, usuario, idd) VALUES "));
        const char* pasos[] = {"PENDIENTE", "ASIGNADO", "ASIGNADO", "LISTO PARA DESPACHAR", "DESPACHADO"};
        for (int i = 1; i <= pedidos; ++i) {
            const QDate dia = QDate(2024, 1, 1).addDays(i % 366);
            const bool pendiente = i % 10 == 0;
            const QString clerk = pendiente ? QString() : QString::number(i % 8);
            // Odd rows among them: annulled orders, orders of no carrier, zero, negative and
            // inexact amounts, orders already on a guide, a two-line address.
            const QString monto = i % 13 == 0 ? QStringLiteral("0") : i % 17 == 0 ? QStringLiteral("-12.5") : QString::number(i % 90 + 0.1);
            enc.agregar(QStringLiteral("(%1, 1, -1, '%2 08:00:00', 'J', '%3', 'FV', %1, '%4', '%5', '%6', '%7', %8, %9, '%10', %11, %12, %13, "
                                       "'Zona %14', '%15')")
                            .arg(i)
                            .arg(dia.toString(QStringLiteral("yyyy-MM-dd")))
                            .arg(i % 20)
                            .arg(pendiente ? QStringLiteral("PENDIENTE") : i % 37 == 0 ? QStringLiteral("ANULADO") : QStringLiteral("ASIGNADO"))
                            .arg(pendiente ? QString() : QStringLiteral("DESPACHADO"))
                            .arg(pendiente ? QString() : QStringLiteral("A"))
                            .arg(clerk)
                            .arg(1 + i % 2)
                            .arg(i % 19 == 0 ? QStringLiteral("''") : QStringLiteral("'T%1'").arg(i % 5))
                            .arg(i % 29 == 0 ? QStringLiteral("Calle %1\nPiso %2").arg(i).arg(i % 4) : QStringLiteral("Calle %1").arg(i))
                            .arg(1 + i % 4)
                            .arg(monto)
                            .arg(i % 7 == 0 ? 1 + i % 3 : 0)
                            .arg(i % 6)
                            .arg(i % 11 == 0 ? QString() : QString::number(i)));
            for (int l = 0; l < 2; ++l) det.agregar(QStringLiteral("(%1, 1, -1, 'A1', 'Uno', %2)").arg(i).arg(l + 1));
            if (i % 200 == 0) {
                // Headers first: the lines name them.
                enc.vaciar();
                det.vaciar();
                log.vaciar();
            }
            for (int p = 0; p < 5; ++p) {
                const bool con_clerk = p > 0 && !pendiente;
                const QDate d = dia.addDays(p / 2);
                log.agregar(QStringLiteral("(%1, 1, '%2', '%3', '%4', '%5', '%5 1%6:00:00', 'CONTABLE', '')")
                                .arg(i)
                                .arg(con_clerk ? QStringLiteral("A") : QString())
                                .arg(con_clerk ? clerk : QString())
                                .arg(QLatin1String(pendiente ? "PENDIENTE" : pasos[p]))
                                .arg(d.toString(QStringLiteral("yyyy-MM-dd")))
                                .arg(p));
            }
        }
        enc.vaciar();
    }
    t.confirmar();
    banco::refrescar_estadisticas(c, {"enc_mov_inv", "det_mov_inv", "logistica", "clientes", "proveedor", "vendedores", "alm_art"});
}

// The raw floors, as bare SELECTs. The pending orders as the list reads them: the exit movements
// without a clerk, not assigned nor annulled, with a "PENDIENTE" history row, with their client,
// warehouse, carrier, the sum and count of their lines and their seller, each worked out for its
// order in the one statement, in the list's order.
void suelo_pendientes(Conexion& c) {
    banco::leer_filas(c, QStringLiteral(
        "SELECT CASE WHEN p.codprov IS NULL THEN NULL ELSE CONCAT(p.codprov, ' | ', COALESCE(p.nombre, '')) END, e.mi_fecha, "
        "e.mi_tipo_doc, e.mi_nro_fv, COALESCE(k.razonsocial, ''), (SELECT SUM(d.mid_cantidad) FROM det_mov_inv d WHERE "
        "d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov), (SELECT COUNT(*) FROM "
        "det_mov_inv d WHERE d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov), e.mi_id, "
        "e.mi_cod_alm, e.mi_comentario, e.mi_tel, e.mi_dir, a.desc_alm, e.mi_ced_cho, e.mi_nom_cho, e.mi_pla_cho, e.mi_veh_cho, "
        "e.mi_tipo_ped, (SELECT CONCAT(COALESCE(t.Nombre, ''), ' ', COALESCE(t.Apellido, '')) FROM encventa v JOIN trabajador t "
        "ON t.Id_trabajador = v.vendedor WHERE v.tipo_doc = e.mi_tipo_doc AND v.numero = e.mi_nro_fv LIMIT 1) FROM enc_mov_inv e "
        "LEFT JOIN clientes k ON k.tipo = e.mi_id_tipo AND k.codigo = e.mi_cod_cliente LEFT JOIN alm_art a ON a.id_alm = e.mi_cod_alm "
        "LEFT JOIN proveedor p ON p.codprov = e.mi_cod_trans WHERE e.mi_tipo_mov = -1 AND e.mi_status NOT IN ('ASIGNADO', "
        "'EN ALMACEN', 'CHEQUEADO', 'ANULADO') AND COALESCE(e.mi_codi_alm, '') = '' AND e.mi_fecha IS NOT NULL AND EXISTS (SELECT 1 "
        "FROM logistica l WHERE l.id_mov = e.mi_id AND l.id_alm = e.mi_cod_alm AND l.status = 'PENDIENTE') ORDER BY e.mi_fecha, e.mi_id"));
}

// The floor printed before this one: the same orders, and their lines summed by order in a
// second statement of its own.
void suelo_pendientes_agrupado(Conexion& c) {
    const QString condiciones =
        QStringLiteral("WHERE e.mi_tipo_mov = -1 AND e.mi_status NOT IN ('ASIGNADO', 'EN ALMACEN', 'CHEQUEADO', 'ANULADO') "
                       "AND COALESCE(e.mi_codi_alm, '') = '' AND e.mi_fecha IS NOT NULL AND EXISTS (SELECT 1 FROM logistica l "
                       "WHERE l.id_mov = e.mi_id AND l.id_alm = e.mi_cod_alm AND l.status = 'PENDIENTE')");
    banco::leer_filas(c, QStringLiteral("SELECT p.codprov, p.nombre, e.mi_fecha, e.mi_tipo_doc, e.mi_nro_fv, k.razonsocial, e.mi_id, "
                                        "e.mi_cod_alm, e.mi_comentario, e.mi_tel, e.mi_dir, a.desc_alm, e.mi_ced_cho, e.mi_nom_cho, "
                                        "e.mi_pla_cho, e.mi_veh_cho, e.mi_tipo_ped, t.Nombre, t.Apellido FROM enc_mov_inv e LEFT JOIN "
                                        "clientes k ON k.tipo = e.mi_id_tipo AND k.codigo = e.mi_cod_cliente LEFT JOIN alm_art a ON "
                                        "a.id_alm = e.mi_cod_alm LEFT JOIN proveedor p ON p.codprov = e.mi_cod_trans LEFT JOIN encventa v "
                                        "ON v.tipo_doc = e.mi_tipo_doc AND v.numero = e.mi_nro_fv LEFT JOIN trabajador t ON "
                                        "t.Id_trabajador = v.vendedor ") +
                             condiciones + QStringLiteral(" ORDER BY e.mi_fecha, e.mi_id"));
    banco::leer_filas(c, QStringLiteral("SELECT d.mid_id_mov, d.mid_cod_alm, SUM(d.mid_cantidad), COUNT(*) FROM enc_mov_inv e INNER JOIN "
                                        "det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = "
                                        "e.mi_tipo_mov ") +
                             condiciones + QStringLiteral(" GROUP BY d.mid_id_mov, d.mid_cod_alm"));
}

// The floor printed before: the orders still pending with their client and lines, without the
// history's test, the seller, the list's order or the sums by order.
void suelo_pendientes_anterior(Conexion& c) {
    banco::leer_filas(c, QStringLiteral("SELECT e.mi_id, e.mi_fecha, e.mi_tipo_doc, e.mi_nro_fv, e.mi_status, e.mi_codi_alm, e.mi_dir, "
                                        "e.mi_bultos, k.razonsocial, d.mid_cod_art, d.mid_cantidad FROM enc_mov_inv e INNER JOIN det_mov_inv d "
                                        "ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm LEFT JOIN clientes k ON k.tipo = e.mi_id_tipo "
                                        "AND k.codigo = e.mi_cod_cliente WHERE e.mi_tipo_mov = -1 AND e.mi_status = 'PENDIENTE'"));
}

// A month of dispatches: the dispatches' statement of the program's routine (the orders with
// history rows past pending in the month, each with its last day, its client, carrier and clerk),
// every value of its rows read.
void suelo_despachos(Conexion& c) {
    Recordset rs;
    reporteDespachos(rs, c, QStringLiteral("2024-06-01"), QStringLiteral("2024-06-30"), QString(), QString(), QString());
    const int columnas = rs.cantidad_campos();
    for (; !rs.eof(); rs.siguiente())
        for (int i = 0; i < columnas; ++i) (void)rs.campo(i);
}

// The former floor of a month of dispatches: the month's dispatch rows of the history with their
// orders, clients, carriers and clerks, in the columns the report shows.
void suelo_mes(Conexion& c) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT l.fecha_mov, e.mi_tipo_doc, e.mi_nro_fv, l.status, k.razonsocial, e.mi_dir, p.codprov, "
                                              "p.nombre, e.mi_bultos, v.nombre, l.id_mov, l.id_alm FROM logistica l INNER JOIN enc_mov_inv e ON "
                                              "e.mi_id = l.id_mov AND e.mi_cod_alm = l.id_alm LEFT JOIN clientes k ON k.tipo = e.mi_id_tipo AND "
                                              "k.codigo = e.mi_cod_cliente LEFT JOIN proveedor p ON p.codprov = e.mi_cod_trans LEFT JOIN vendedores v "
                                              "ON v.tipo = e.mi_tipo_alm AND v.codigo = e.mi_codi_alm WHERE l.fecha_mov >= ? AND l.fecha_mov < ? AND "
                                              "l.status = 'DESPACHADO'"),
                            {QDate(2024, 6, 1), QDate(2024, 7, 1)});
}

// The carriers' guides of a month: the guides' statement of the program's routine (the exit
// movements of a state with the day of the month's history rows of that state, found from those
// rows, their client and carrier, in the report's order), every value of its rows read.
void suelo_guias(Conexion& c, const QString& estado, const QString& transporte) {
    Recordset rs;
    reporteGuiasTransportes(rs, c, QStringLiteral("2024-06-01"), QStringLiteral("2024-06-30"), transporte, estado, 0);
    const int columnas = rs.cantidad_campos();
    for (; !rs.eof(); rs.siguiente())
        for (int i = 0; i < columnas; ++i) (void)rs.campo(i);
}

// The former floor of the carriers' guides of a month: the exit movements of a state with the day of the month's
// history rows of that state (grouped per movement), their client and carrier, in the report's
// order (carrier, date, movement).
void suelo_guias_anterior(Conexion& c, const QString& estado, const QString& transporte) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT p.codprov, p.nombre, COALESCE(l.fecha_mov, e.mi_fecha) AS fecha_mov, e.mi_tipo_doc, e.mi_nro_fv, "
                                              "e.mi_nom_cho, k.razonsocial, e.mi_dir, e.mi_zona, e.mi_factura, e.mi_monto, e.mi_bultos, e.mi_guia, "
                                              "e.mi_id, e.mi_cod_alm, e.mi_id_tipo, e.mi_cod_cliente FROM enc_mov_inv e LEFT JOIN (SELECT id_mov, "
                                              "id_alm, MAX(fecha_mov) AS fecha_mov FROM logistica WHERE status = ? AND fecha_mov BETWEEN ? AND ? "
                                              "GROUP BY id_mov, id_alm) l ON l.id_mov = e.mi_id AND l.id_alm = e.mi_cod_alm LEFT JOIN clientes k "
                                              "ON k.tipo = e.mi_id_tipo AND k.codigo = e.mi_cod_cliente LEFT JOIN proveedor p ON p.codprov = "
                                              "e.mi_cod_trans WHERE e.mi_tipo_mov = -1 AND (? = '' OR e.mi_cod_trans = ?) AND e.mi_status2 = ? "
                                              "AND l.id_mov IS NOT NULL ORDER BY COALESCE(p.nombre, ''), e.mi_cod_trans, fecha_mov, e.mi_id, "
                                              "e.mi_cod_alm"),
                            {estado, QStringLiteral("2024-06-01"), QStringLiteral("2024-06-30"), transporte, transporte, estado});
}

void medir(Conexion& c, const char* base, int pedidos) {
    banco::imprimir(base, "carga de los pedidos", banco::medir_ms([&] { preparar(c, pedidos); }));
    int filas = 0;
    banco::imprimir(base, "pedidos pendientes (consultarPedidosPendientes)", banco::medir_ms([&] {
        Recordset rs;
        consultarPedidosPendientes(rs, c);
        for (; !rs.eof(); rs.siguiente()) ++filas;
    }));
    banco::imprimir_suelo(base, banco::medir_ms([&] { suelo_pendientes(c); }));
    banco::imprimir(base, "    suelo anterior: los renglones sumados en una lectura aparte",
                    banco::medir_ms([&] { suelo_pendientes_agrupado(c); }));
    banco::imprimir(base, "  SQL simple, suelo anterior (sin historia, vendedor, orden ni sumas)",
                    banco::medir_ms([&] { suelo_pendientes_anterior(c); }));
    std::printf("         %d pedidos pendientes\n", filas);
    double suelo = 0;
    {
        FrmLogPedDes f;
        f.DTPDesde->setDate(QDate(2024, 6, 1));
        f.DTPHasta->setDate(QDate(2024, 6, 30));
        banco::imprimir(base, "Pedidos Despachados, un mes", banco::medir_ms([&] { f.VerReporte(); }));
        banco::imprimir_suelo(base, banco::medir_ms([&] { suelo_despachos(c); }));
        suelo = banco::medir_ms([&] { suelo_mes(c); });
        banco::imprimir(base, "  (suelo anterior: las filas de la historia despachadas)", suelo);
        banco::volcar_hoja(f.hoja(), QStringLiteral("%1.despachados%2").arg(QLatin1String(base)).arg(pedidos));
        std::printf("         %d filas\n", f.hoja().filas() - 6);
    }
    {
        // the guides' sheet as the window builds it (llenar_guias_transporte), timed on a sheet of
        // its own; the window's sheet is dumped for two builds to be compared
        FrmGuiaTransporte f;
        f.DTPDesde->setDate(QDate(2024, 6, 1));
        f.DTPHasta->setDate(QDate(2024, 6, 30));
        f.cmbVer->setCurrentIndex(1);
        FiltroGuiasTransporte g;
        g.desde = f.DTPDesde->date();
        g.hasta = f.DTPHasta->date();
        g.estado = f.cmbVer->currentText();
        Hoja h;
        QString transporte;
        banco::imprimir(base, "Guías Transportes, un mes, todos los transportes", banco::medir_ms([&] {
                            llenar_guias_transporte(c, h, g, transporte);
                        }));
        banco::imprimir_suelo(base, banco::medir_ms([&] { suelo_guias(c, f.cmbVer->currentText(), QString()); }));
        banco::imprimir(base, "  (suelo anterior: desde todas las salidas)",
                        banco::medir_ms([&] { suelo_guias_anterior(c, f.cmbVer->currentText(), QString()); }));
        banco::imprimir(base, "  (suelo anterior: el de los despachados)", suelo);
        banco::imprimir(base, "  la ventana (F5) con la misma hoja", banco::medir_ms([&] { f.VerReporte(); }));
        banco::volcar_hoja(f.hoja(), QStringLiteral("%1.guias%2").arg(QLatin1String(base)).arg(pedidos));
        banco::volcar_hoja(h, QStringLiteral("%1.guias_hoja%2").arg(QLatin1String(base)).arg(pedidos));
        std::printf("         %d filas\n", f.hoja().filas());
        f.cmbTransporte->setCurrentIndex(1);
        g.transporte = f.cmbTransporte->currentText().section(QLatin1Char('|'), 0, 0);
        banco::imprimir(base, "Guías Transportes, un mes, un transporte", banco::medir_ms([&] {
                            llenar_guias_transporte(c, h, g, transporte);
                        }));
        const auto suelo_uno = [&] {
            return banco::medir_ms([&] {
                suelo_guias(c, f.cmbVer->currentText(), f.cmbTransporte->currentText().section(QLatin1Char('|'), 0, 0).trimmed());
            });
        };
        banco::imprimir_suelo(base, suelo_uno());
        banco::imprimir(base, "  (suelo anterior: desde todas las salidas)", banco::medir_ms([&] {
                            suelo_guias_anterior(c, f.cmbVer->currentText(),
                                                 f.cmbTransporte->currentText().section(QLatin1Char('|'), 0, 0).trimmed());
                        }));
        banco::imprimir(base, "  (suelo anterior: el de los despachados)", suelo);
        banco::imprimir(base, "  la ventana (F5) con la misma hoja", banco::medir_ms([&] { f.VerReporte(); }));
        banco::volcar_hoja(f.hoja(), QStringLiteral("%1.guias_uno%2").arg(QLatin1String(base)).arg(pedidos));
        banco::volcar_hoja(h, QStringLiteral("%1.guias_uno_hoja%2").arg(QLatin1String(base)).arg(pedidos));
        std::printf("         %d filas\n", f.hoja().filas());
        // the orders of one guide, every carrier and then one, written out only
        f.txtBuscar->setText(QStringLiteral("2"));
        f.VerReporte();
        banco::volcar_hoja(f.hoja(), QStringLiteral("%1.guias_nro_uno%2").arg(QLatin1String(base)).arg(pedidos));
        f.cmbTransporte->setCurrentIndex(0);
        f.VerReporte();
        banco::volcar_hoja(f.hoja(), QStringLiteral("%1.guias_nro%2").arg(QLatin1String(base)).arg(pedidos));
        f.txtBuscar->setText(QStringLiteral("0"));
        f.cmbVer->setCurrentIndex(0);
        f.VerReporte();
        banco::volcar_hoja(f.hoja(), QStringLiteral("%1.guias_listos%2").arg(QLatin1String(base)).arg(pedidos));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int pedidos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(QDate(2024, 7, 1), QTime(10, 0)));
    // at ten times fewer orders first, so a cost that grows faster than the work shows
    for (const int n : {std::max(10, pedidos / 10), pedidos})
        banco::en_cada_base(conexion(), QStringLiteral("logistica"), [&](const char* nombre) { medir(conexion(), nombre, n); });
    return 0;
}
