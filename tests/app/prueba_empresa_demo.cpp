// The demo company: its rows, and a new user's first steps on it without a single refusal: a
// stock entry through the movement form, an invoice of two stocked articles and its posting.
#include "app/arranque.h"
#include "app/empresa_demo.h"
#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "inventory/existencia_fecha.h"
#include "inventory/frm_mov_inv.h"
#include "inventory/modelos_renglones.h"
#include "sales/documento_venta.h"
#include "sales/guardar_venta.h"
#include "sales/inventario_venta.h"
#include "tests/support/empresa_prueba.h"
#include "tests/support/morvel_test.h"

#include <QLineEdit>

using namespace morvel;
using namespace morvel::prueba;

namespace {

int entero(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0 : rs.campo(0).toInt();
}

double doble(const QString& sql, const QVariantList& v = {}) {
    Recordset rs;
    rs.abrir(sql, v);
    return rs.eof() ? 0 : rs.campo(0).toDouble();
}

}  // namespace

class PruebaEmpresaDemo : public QObject {
    Q_OBJECT
private slots:
    void init() {
        guion().reiniciar();
        fijar_reloj(QDateTime(QDate(2025, 3, 10), QTime(10, 0)));
        traspaso() = Traspaso{};
        empresa() = AjustesEmpresa{};
        Sesion& s = sesion();
        s.usuario_tipo_codigo = QStringLiteral("V;000000000");
        s.usuario_login = s.usuario_nombre = QStringLiteral("CONTABLE");
        s.usuario_sede = 0;
        s.usuario_cajero = 0;
    }
    void cleanup() {
        guion().verificar();
        fijar_reloj(std::nullopt);
    }

    void lista_para_vender() {
        EmpresaPrueba e(Esquema::Iniciada);
        Conexion& c = e.conexion();
        llenar_empresa_demo(c);
        cargar_ajustes_empresa(c);
        QCOMPARE(empresa().empresa_razon_social, kDemoRazonSocial);
        QVERIFY(!empresa().empresa_dir_fiscal.isEmpty());

        const QStringList cuentas{"alm_art", "ubicacion", "articulos", "clientes", "proveedor", "encventa", "profesion",
                                  "zonas", "vendext"};
        const QList<int> esperadas{1, 1, 20, 10, 5, 5, 6, 4, 3};
        for (int i = 0; i < cuentas.size(); ++i)
            QVERIFY2(entero(QStringLiteral("SELECT COUNT(*) FROM ") + cuentas[i]) == esperadas[i], qPrintable(cuentas[i]));
        QVERIFY(entero(QStringLiteral("SELECT COUNT(*) FROM unidad")) >= 4);
        // Today's IVA: general, reduced and luxury.
        TasasIva tasas(hoy());
        QCOMPARE(tasas.tasa(QStringLiteral("A")), 16.0);
        QCOMPARE(tasas.tasa(QStringLiteral("B")), 8.0);
        QCOMPARE(tasas.tasa(QStringLiteral("C")), 31.0);
        // Every right, the stock right of the user's own record too.
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM menu WHERE codigo NOT IN (SELECT men_id FROM permisologia "
                                       "WHERE tipo = 'V' AND codigo = '000000000' AND lectura = 0 AND incluir <> 0 "
                                       "AND modificar <> 0 AND eliminar <> 0)")),
                 0);
        QVERIFY(tiene_permiso_accion(c, QStringLiteral("V;000000000"), QStringLiteral("05.001"), 4) != 0);
        // Stock: the opening entry less what the invoices took (article 1: 240 - 20).
        const QString arroz = QStringLiteral("0000001");
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {arroz}), 220.0);
        QCOMPARE(entero(QStringLiteral("SELECT COUNT(*) FROM enc_mov_inv WHERE mi_tipo_doc = 'FV'")), 5);

        // A stock entry through the form, as the clerk does it: no refusal on the way.
        const int alm = entero(QStringLiteral("SELECT MIN(id_alm) FROM alm_art"));
        traspaso().movimiento_signo = 1;
        traspaso().movimiento_inventario_id = 0;
        traspaso().almacen_actual = alm;
        sesion().usuario_tipo_codigo = QStringLiteral("V;000000000");
        {
            auto f = std::make_unique<FrmMovInv>();
            f->agregar();
            f->txtCodTrab->setText(QStringLiteral("1"));
            f->validar_trabajador_caja();
            QCOMPARE(f->txtNombre->text(), QStringLiteral("José Hernández"));
            ModeloGridInventario& m = f->modelo();
            m.setData(m.index(0, columna_mov::Codigo), arroz);
            f->entrar_celda(0, columna_mov::Codigo);
            QVERIFY(!m.linea(0).ubicacion.isEmpty());  // the warehouse's only location
            m.setData(m.index(0, columna_mov::Cantidad), QStringLiteral("10"));
            m.setData(m.index(0, columna_mov::Costo), QStringLiteral("1,10"));
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("¿Confirma Guardar la Entrada"))
                .responder_pregunta(Respuesta::No, QStringLiteral("¿Confirma imprimir el Movimiento?"));
            f->Guardar();
            guion().verificar();
            guion().responder_pregunta(Respuesta::Si, QStringLiteral("Este proceso es irreversible"))
                .esperar_mensaje(QStringLiteral("Proceso Realizado con Éxito"));
            f->confirmar();
            guion().verificar();
        }
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {arroz}), 230.0);

        // An invoice of two stocked articles, saved and posted to stock (the sales form's rights).
        QVERIFY(tiene_permiso(QStringLiteral("04.004")));
        DocumentoVenta doc;
        EncabezadoVenta& h = doc.encabezado;
        h.tipo_doc = h.tipo_doca = QStringLiteral("FV");
        h.tipo = QStringLiteral("J");
        h.codcli = QStringLiteral("301234567");
        h.fecha_emision = h.fecha_vence = h.fecha_iva = h.fecha_islr = h.fecha_islr2 = hoy();
        h.direccion = QStringLiteral("Av. Las Delicias, Maracay");
        TasasIva t(hoy());
        for (const auto& [codigo, cantidad] : {std::pair{arroz, 3.0}, std::pair{QStringLiteral("0000005"), 2.0}}) {
            RenglonVenta r;
            r.codigo = r.cod_aux = codigo;
            r.descripcion = codigo;
            r.cantidad = cantidad;
            r.precio = 2;
            r.tipo_iva = r.tipo_iva2 = codigo == arroz ? QStringLiteral("E") : QStringLiteral("A");
            r.porc_iva = t.tasa(r.tipo_iva);
            r.almacen = alm;
            calcular_renglon(r, false);
            doc.renglones.push_back(r);
        }
        const TotalesVenta tot = calcular_totales_venta(doc.renglones, EntradaTotales{}, t);
        h.subtotal = tot.base;
        h.texcenta = tot.exento;
        h.tiva = tot.iva;
        h.total = tot.total;
        OpcionesGuardarVenta op;
        op.nuevo = true;
        op.documento_mov = QStringLiteral("FI");
        ContextoValidacionVenta cv;
        cv.porcentaje_iva_general = 16;
        cv.numero_texto = QStringLiteral("(Nuevo)");
        QVERIFY(validar_documento_venta(doc, cv, op));
        const ResultadoGuardarVenta r = guardar_documento_venta(doc, op);
        QVERIFY(r.guardado);
        QCOMPARE(r.numero, 6);
        DocumentoInventarioVenta di;
        di.status = QStringLiteral("PENDIENTE");
        di.tipo_doc = di.tipo_doca = QStringLiteral("FV");
        di.numero = di.numeroa = QString::number(r.numero);
        di.cliente_tipo = h.tipo;
        di.cliente_codigo = h.codcli;
        di.fecha = hoy();
        guion().responder_pregunta(Respuesta::Si, QString());
        QVERIFY(cargar_inventario_venta(di));
        guion().verificar();
        QCOMPARE(doble(QStringLiteral("SELECT existencia FROM articulos WHERE codigo = ?"), {arroz}), 227.0);
        QCOMPARE(existencia_articulo_a_fecha(arroz, hoy(), alm), 227.0);
    }
};

MORVEL_TEST_DB(PruebaEmpresaDemo)
#include "prueba_empresa_demo.moc"
