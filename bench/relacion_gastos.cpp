// Expense relations: saving one relation of 300 lines over 100 documents (and saving it again
// unchanged), and building the relation report over a year of 500 relations of 30 lines; the
// relations of the year are also saved at ten times fewer (in the year before), each size beside
// the raw SQL of the rows it writes (each relation committed on its own, and all in one
// transaction), and the report beside the raw SQL of the rows it reads. MORVEL_BENCH_HUELLA=1
// prints md5s of the rows written.
//   bench_relacion_gastos [lines saved] [relations in the year] [lines per relation]   (default 300 500 30)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "empresa_banco.h"
#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "purchases/hoja_relacion_gastos.h"
#include "purchases/relacion_gastos.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

const QDate kDia(2025, 3, 10);

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

void preparar(Conexion& c) {
    banco::crear_empresa_banco(c);
    menu_codigo_actual() = QStringLiteral("03.005");
    empresa().formato_numero = QStringLiteral("###,###.00");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = '03.005' AND tipo = 'V' AND codigo = '000000000'"));
    c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                              "VALUES ('03.005', 'V', '000000000', 0, -1, -1, -1)"));
    c.ejecutar(QStringLiteral("DELETE FROM iva"));
    c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ('A', '2020-01-01', 16), ('B', '2020-01-01', 8)"));
    for (int p = 0; p < 50; ++p)
        c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, direccion) VALUES (?, 'J', ?, ?, 'Av. Lara')"),
                   {QStringLiteral("P%1").arg(p, 3, 10, QLatin1Char('0')), QString::number(300000 + p), QStringLiteral("Proveedor %1").arg(p)});
    for (int i = 0; i < 20; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id) VALUES (?, ?, 'Servicio', 10, 'A', ?)"),
                   {QStringLiteral("GASTO%1").arg(i), QStringLiteral("Gasto %1").arg(i), i + 1});
    t.confirmar();
}

std::vector<RenglonRelacion> lineas(int cantidad, int documentos, const QString& prefijo, const QDate& dia) {
    std::vector<RenglonRelacion> r;
    const int por_documento = std::max(1, cantidad / documentos);
    for (int i = 0; i < cantidad; ++i) {
        RenglonRelacion l;
        const int d = i / por_documento;
        l.tipo_doc = QStringLiteral("FC");
        l.numero = prefijo + QString::number(d);
        l.numcontrol = QStringLiteral("00-") + l.numero;
        l.fecha = dia;
        l.codprov = QStringLiteral("P%1").arg(d % 50, 3, 10, QLatin1Char('0'));
        l.codart = QStringLiteral("GASTO%1").arg(i % 20);
        l.desc_art = QStringLiteral("Gasto menor %1").arg(i);
        l.cantidad = 1 + i % 3;
        l.precio = 10.5 + i % 7;
        l.tipo_iva = i % 4 == 0 ? QStringLiteral("E") : QStringLiteral("A");
        l.porc_iva = l.tipo_iva == QLatin1String("E") ? 0 : 16;
        completar_renglon_relacion(l);
        r.push_back(l);
    }
    return r;
}

EncabezadoRelacion encabezado(const QDate& dia) {
    EncabezadoRelacion e;
    e.fecha_rel = QDateTime(dia, QTime(0, 0));
    e.descrip = QStringLiteral("Caja chica");
    e.fecha_dec = dia;
    return e;
}

// The relations of a year: `relaciones` lists of `por_relacion` lines from `desde`, each line
// completed as the form completes it when typed (before any save).
struct Anio {
    std::vector<QDate> dias;
    std::vector<std::vector<RenglonRelacion>> listas;
};

Anio anio(int relaciones, int por_relacion, const QString& prefijo, const QDate& desde) {
    Anio a;
    for (int k = 0; k < relaciones; ++k) {
        const QDate dia = desde.addDays(k * 365 / relaciones);
        a.dias.push_back(dia);
        a.listas.push_back(lineas(por_relacion, 10, prefijo.arg(k), dia));
    }
    return a;
}

void guardar_anio(const Anio& a) {
    for (std::size_t k = 0; k < a.dias.size(); ++k)
        guardar_relacion_gastos(encabezado(a.dias[k]), a.listas[k], a.dias[k], QStringLiteral("Relación de Gastos"));
}

// The raw floor of those saves: the suppliers read, every relation's row, its documents with
// their totals and its lines written with batched INSERTs. Each relation commits on its own, as
// each save must (`una_transaccion`: all of them in one transaction instead); the rows are
// removed afterwards. The suppliers' values are read, as the save reads them; the timed commits
// start with an empty write-ahead log, as the program's saves timed after it do.
double suelo_anio(Conexion& c, const Anio& a, bool una_transaccion) {
    const auto relacion = [&](std::size_t k) {
        banco::Lote rel(c, QStringLiteral("INSERT INTO rel_gto (id_rel, fecha_rel, descrip_rel, fecha_dec, id_cc, id_obr) VALUES "),
                        QStringLiteral("(?, ?, 'Caja chica', ?, 0, 0)"), 200);
        banco::Lote enc(c, QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, var_iva, fecha_declaracion, tipo, codcli, numcontrol, "
                                          "fecha_emision, subtotal, total, tiva, direccion, fecha_vence, comentarios, total_excento, piva, "
                                          "tipo_doca, numeroa, cod_obra, status, fecha_islr, fecha_iva, fecha_islr2, fecha_dec_iva, id_rel) VALUES "),
                        QStringLiteral("(?, ?, ?, 0, ?, 'J', ?, ?, ?, 40, 46.4, 6.4, 'Av. Lara', ?, 'Caja chica', 10, 16, ?, ?, 0, "
                                       "'PENDIENTE', ?, ?, ?, ?, ?)"),
                        200);
        banco::Lote ren(c, QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, "
                                          "porc_iva, fecha, dcto, id_cc) VALUES "),
                        QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, NULL)"), 200);
        // the relation, then its documents, then the lines (each row after the one it refers to)
        rel.agregar({900000 + int(k), QDateTime(a.dias[k], QTime(0, 0)), a.dias[k]});
        rel.vaciar();
        const std::vector<RenglonRelacion>& lista = a.listas[k];
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const RenglonRelacion& l = lista[i];
            if (i > 0 && l.mismo_documento(lista[i - 1])) continue;
            const QDate dia = a.dias[k];
            enc.agregar({l.tipo_doc, l.numero, l.codprov, dia, QString::number(300000 + l.codprov.mid(1).toInt()), l.numcontrol, dia,
                         l.fecha_vence, l.tipo_doc, l.numero, dia, dia, dia, dia, 900000 + int(k)});
        }
        enc.vaciar();
        for (const RenglonRelacion& l : lista)
            ren.agregar({l.tipo_doc, l.numero, l.codprov, l.codart, l.desc_art, l.tipo_iva, l.cantidad, l.precio, l.porc_iva, l.fecha});
    };
    const auto leer_proveedores = [&] { banco::leer_filas_suelo(c, QStringLiteral("SELECT codprov, tipo, codigo, direccion FROM proveedor")); };
    if (una_transaccion) {
        Transaccion t(c);
        return banco::medir_ms([&] {
            leer_proveedores();
            for (std::size_t k = 0; k < a.dias.size(); ++k) relacion(k);
        });
    }
    banco::vaciar_registro(c);
    const double ms = banco::medir_ms([&] {
        leer_proveedores();
        for (std::size_t k = 0; k < a.dias.size(); ++k) {
            Transaccion t(c);
            relacion(k);
            t.confirmar();
        }
    });
    Transaccion t(c);
    c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE EXISTS (SELECT 1 FROM enccompra e WHERE e.tipo_doc = rencompra.tipo_doc AND "
                              "e.numero = rencompra.numero AND e.codprov = rencompra.codprov AND e.id_rel >= 900000)"));
    c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE id_rel >= 900000"));
    c.ejecutar(QStringLiteral("DELETE FROM rel_gto WHERE id_rel >= 900000"));
    t.confirmar();
    return ms;
}

// The raw floor of the yearly report: the period's relations with their documents, lines and
// suppliers in the report's order, and the IVA rates and the document types' credit-note marks
// the lines' amounts take, as bare SELECTs whose every value is read.
void suelo_reporte(Conexion& c, const QDate& desde, const QDate& hasta) {
    banco::leer_filas_suelo(c, QStringLiteral("SELECT g.id_rel, g.fecha_rel, g.descrip_rel, e.tipo_doc, e.numero, e.codprov, e.piva, e.status, "
                                              "r.fecha, r.codart, r.desc_art, r.cantidad, r.precio, r.tipo_iva, p.nombre FROM rel_gto g "
                                              "INNER JOIN enccompra e ON e.id_rel = g.id_rel INNER JOIN rencompra r ON r.codprov = e.codprov "
                                              "AND r.numero = e.numero AND r.tipo_doc = e.tipo_doc LEFT JOIN proveedor p ON p.codprov = "
                                              "e.codprov WHERE g.fecha_rel >= ? AND g.fecha_rel < ? AND g.id_rel > 0 "
                                              "ORDER BY g.id_rel, e.tipo_doc, e.numero, e.codprov, r.id_renglon"),
                            {desde, hasta.addDays(1)});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT tipoiva, fechad, valor FROM iva"));
    banco::leer_filas_suelo(c, QStringLiteral("SELECT td_tipo, td_nc FROM tipo_doc"));
}

void medir(Conexion& c, const char* nombre, int lineas_guardadas, int relaciones, int por_relacion) {
    banco::imprimir(nombre, "empresa", banco::medir_ms([&] { preparar(c); }));
    const std::vector<RenglonRelacion> r = lineas(lineas_guardadas, std::max(1, lineas_guardadas / 3), QStringLiteral("R"), kDia);
    int id = 0;
    banco::imprimir(nombre, qPrintable(QStringLiteral("guardar relación de %1 líneas (nueva)").arg(lineas_guardadas)),
                    banco::medir_ms([&] { id = guardar_relacion_gastos(encabezado(kDia), r, kDia, QStringLiteral("Relación de Gastos")); }));
    RelacionCargada cargada;
    banco::imprimir(nombre, "cargar la relación", banco::medir_ms([&] { cargada = cargar_relacion_gastos(id); }));
    banco::imprimir(nombre, "revisar documentos de otra relación",
                    banco::medir_ms([&] { validar_relacion_gastos(cargada.e, cargada.renglones, false); }));
    banco::imprimir(nombre, "guardarla de nuevo sin cambios", banco::medir_ms([&] {
                        guardar_relacion_gastos(cargada.e, cargada.renglones, kDia, QStringLiteral("Relación de Gastos"));
                    }));

    // a year of relations at ten times fewer first (the year before, outside the report), then the year
    const int pocas = std::max(1, relaciones / 10);
    const Anio anterior = anio(pocas, por_relacion, QStringLiteral("Z%1-"), QDate(2023, 1, 1));
    const double suelo_pocas = suelo_anio(c, anterior, false);
    const double lote_pocas = suelo_anio(c, anterior, true);
    banco::vaciar_registro(c);
    const double carga_pocas = banco::medir_ms([&] { guardar_anio(anterior); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("%1 relaciones de %2 líneas guardadas").arg(pocas).arg(por_relacion)), carga_pocas);
    banco::imprimir_suelo(nombre, suelo_pocas);
    banco::imprimir(nombre, "    el mismo SQL en una sola transacción", lote_pocas);
    const Anio del_anio = anio(relaciones, por_relacion, QStringLiteral("Y%1-"), QDate(2024, 1, 1));
    const double suelo = suelo_anio(c, del_anio, false);
    const double lote = suelo_anio(c, del_anio, true);
    banco::vaciar_registro(c);
    const double carga = banco::medir_ms([&] { guardar_anio(del_anio); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("%1 relaciones de %2 líneas guardadas").arg(relaciones).arg(por_relacion)), carga);
    banco::imprimir_suelo(nombre, suelo);
    banco::imprimir(nombre, "    el mismo SQL en una sola transacción", lote);
    banco::imprimir_huellas(c, nombre,
                            {"SELECT id_rel, fecha_rel, descrip_rel, fecha_dec, id_cc, id_obr FROM rel_gto ORDER BY id_rel",
                             "SELECT tipo_doc, numero, codprov, var_iva, fecha_declaracion, tipo, codcli, numcontrol, fecha_emision, subtotal, "
                             "total, tiva, direccion, fecha_vence, comentarios, total_excento, piva, tipo_doca, numeroa, cod_obra, status, "
                             "ret_iva, ret_islr, porc_ret_iva, porc_ret_islr, ret_stndo, descuento, total_islr, fecha_islr, fecha_iva, "
                             "fecha_islr2, fecha_dec_iva, nro_comp_islr, id_rel, piva_red, tiva_red, biva_red FROM enccompra "
                             "ORDER BY tipo_doc, numero, codprov",
                             "SELECT tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, fecha, "
                             "dcto, id_cc FROM rencompra ORDER BY id_renglon",
                             "SELECT ta_usuario, ta_accion, ta_modulo FROM trab_auditoria ORDER BY ta_accion"});
    banco::refrescar_estadisticas(c, {"rel_gto", "enccompra", "rencompra", "proveedor"});
    FiltroReporteRelacion f;
    f.desde = QDate(2024, 1, 1);
    f.hasta = QDate(2024, 12, 31);
    Hoja h;
    banco::imprimir(nombre, "informe FrmRepRelGto del año", banco::medir_ms([&] { reporte_relaciones_hoja(h, f); }));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_reporte(c, f.desde, f.hasta); }));
    std::printf("%-8s filas de la hoja: %d, total general: %s\n", nombre, h.filas(), qPrintable(h.texto(8, h.filas())));
    banco::imprimir(nombre, "impresión de una relación", banco::medir_ms([&] { visualizar_relacion_hoja(h, id); }));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int guardadas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    const int relaciones = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 500;
    const int por_relacion = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 30;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    fijar_reloj(QDateTime(kDia, QTime(10, 0)));
    // as the program has them before its first report
    banco::abrir_fuentes_del_programa();
    {
        QTemporaryDir dir;
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("relacion.db")), true);
        medir(c, "sqlite", guardadas, relaciones, por_relacion);
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_relacion_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", guardadas, relaciones, por_relacion); });
    instalar_interfaz(nullptr);
    return 0;
}
